/*
 * Works out, for the six directions around the head of a line, where a drag arrow and where a
 * connect arrow may show. A check method first goes through _lookAround, which collects the
 * neighbouring blocks and clears both flag arrays, and then sets the flags by direction.
 * UpdateDraw passes the flags to ActionCursor, so it has to follow a check to show its result.
 * When _lookAround returns false, the flags of the earlier check stay in force.
 */
#include "editor/TrackDrawerCursor.h"

#include <cstdlib>

#include "editor/ActionCursor.h"
#include "editor/TrackDrawerGroup.h"
#include "engine/core/Log.h"
#include "world/Land.h"
#include "world/Port.h"
#include "world/hex/HexUtility.h"
#include "world/objects/LandBlock.h"

namespace TamselPuzzle {

using HexMapTools::HexUtility;

void TrackDrawerCursor::Awake() {
    Inst = this;
}

void TrackDrawerCursor::OnDestroy() {
    // A newer instance may already have taken Inst, and destroying the older one must not clear
    // it.
    if (Inst == this) Inst = nullptr;
}

void TrackDrawerCursor::Clean() {
    _cursorCanCreateTrack.fill(false);
    _cursorCanConnectTrack.fill(false);
}

void TrackDrawerCursor::UpdateDraw() {
    ActionCursor::SetAllDragVisible(true);
    ActionCursor::SetAllConnectVisible(true);
    for (int i = 0; i < 6; ++i) {
        ActionCursor::SetConnectVisible(i, _cursorCanConnectTrack[i]);
        ActionCursor::SetDragVisible(i, _cursorCanCreateTrack[i]);
    }
}

// The neighbour array is emptied even when the result is false, while the flags are cleared only
// once all tests have passed. Without a centre and with withoutCenter false, it returns true with
// all neighbours null.
bool TrackDrawerCursor::_lookAround(const TrackDrawerGroup& drawerGroup, LandBlock* center, bool isOnGrid,
                                    const Cell& floorCoords, bool withoutCenter) {
    _cursorNeighbourBlock.fill(nullptr);
    if (!isOnGrid) {
        engine::Log::Debug("not on grid");
        return false;
    }
    const Cell c = center ? center->Coords : floorCoords;
    // The count is tested first because GetLastCoords reads the back of the cell list, which must
    // not be empty.
    if (drawerGroup.Count() == 0 || HexUtility::Distance(c, drawerGroup.GetLastCoords()) > 1) return false;
    Clean();
    if (Land::Inst && (center || withoutCenter))
        for (int d = 0; d < 6; ++d)
            _cursorNeighbourBlock[d] = Land::Inst->GetBlock(HexUtility::GetNeighbour(c, d));
    return true;
}

void TrackDrawerCursor::CheckWith1TweakedTrack(const TrackDrawerGroup& drawerGroup,
                                               LandBlock* cursorCenterBlock, bool isOnGrid,
                                               const Cell& floorCoords) {
    if (!_lookAround(drawerGroup, cursorCenterBlock, isOnGrid, floorCoords, false) || !Land::Inst) return;
    const TrackPreview* first = drawerGroup.GetFirstPaintedTrack();
    for (int i = 0; i < 6; ++i) {
        const LandBlock* n = _cursorNeighbourBlock[i];
        // Only the two ends of the piece qualify: a straight with Direction 1 leaves at port 4, so
        // just arrows 1 and 4 can show.
        const bool end = i == first->Direction || i == first->GetExitPort();
        // A non-null neighbour implies a centre block here, since _lookAround was told not to
        // search without one; the null test must therefore stay in front.
        const bool level = !n || std::abs(n->Level - cursorCenterBlock->Level) < 2;
        _cursorCanCreateTrack[i] = end && level && Land::Inst->CanBuildTrackOnLandblock(n);
    }
}

void TrackDrawerCursor::CheckWithChain(const TrackDrawerGroup& drawerGroup, LandBlock* cursorCenterBlock,
                                       TrackType lastTrackType, int lastTrackDirection, int lastTrackEndPort,
                                       bool isOnGrid, const Cell& floorCoords) {
    if (!_lookAround(drawerGroup, cursorCenterBlock, isOnGrid, floorCoords, true) || !Land::Inst) return;
    const Land& land = *Land::Inst;
    LandBlock* c = cursorCenterBlock;
    const int dir = lastTrackDirection;
    const int endPort = lastTrackEndPort;
    for (int q = 0; q < 6; ++q) {
        LandBlock* n = _cursorNeighbourBlock[q];
        const bool bothShown = c && n && c->Visible && n->Visible;
        // A neighbour that is absent, hidden or without track can only get a drag arrow; the
        // connect tests below need two visible blocks.
        if (!bothShown || !n->HasTrack()) {
            const bool ok = !bothShown || std::abs(c->Level - n->Level) < 2;
            // For a straight with ports 0 and 3 this admits 0 and 3 themselves, plus the ports
            // next to either one, provided a block lies at that end.
            const bool towards =
                q == dir || q == endPort || _cursorIsSiblingPort(dir, q) || _cursorIsSiblingPort(endPort, q);
            if (lastTrackType == TrackType::Straight && ok && towards)
                _cursorCanCreateTrack[q] = n && n->Visible ? land.CanBuildTrackOnLandblock(n) : true;
            continue;
        }
        if (!land.IsTrackSingleConnected(c) || !land.IsTrackSingleConnected(n) ||
            land.Is2TracksConnected(c, n))
            continue;
        const bool cToN = land.IsTrackConnectTo(c, n);
        const bool nToC = land.IsTrackConnectTo(n, c);
        if (!cToN && !nToC) {
            _cursorCanConnectTrack[q] = true;
            continue;
        }
        const LandBlock* x = cToN ? c : n;
        const LandBlock* y = cToN ? n : c;
        // Compares the port of y with the port that faces x's open end. With connected port 5 and
        // open port 0 the gap is 5 - 3 = 2, so the arrow shows. A gap of 4 is also two steps,
        // counted the other way round the six ports.
        const int g = land.GetConnectedPort(y) - (land.GetNotConnectedPort(x) + 3) % 6;
        _cursorCanConnectTrack[q] = std::abs(g) == 2 || std::abs(g) == 4;
    }
}

bool TrackDrawerCursor::_cursorIsSiblingPort(int p, int q) const {
    return p >= 0 && p < 6 && _cursorNeighbourBlock[p] != nullptr && Port::IsNeighbour(p, q);
}

}  // namespace TamselPuzzle
