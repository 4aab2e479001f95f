// Run tests: the map, the automaton with the run graph and the stand-ins it reports to, and small map
// builders so that a test's map reads as a picture.
//
// Row(y, "==>o.=<==") lays one east-west row at x = 0, 1, 2 ...: '.' nothing, '=' a straight piece with
// its start port W (forward runs east); '>' a head running east with the 'o' cabins just west of it,
// '<' a head running west with the 'o' cabins just east of it. Buildings go on afterwards by cell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "../LandFixture.h"
#include "engine/core/Time.h"
#include "engine/fsm/FsmGraph.h"
#include "engine/fsm/FsmRunner.h"
#include "levels/AudioManager.h"
#include "levels/EditorUIManager.h"
#include "levels/GameSceneManager.h"
#include "platform/PlatformManager.h"
#include "ui/AutomatonPanel.h"
#include "ui/ScenePopupPanel.h"
#include "ui/ToyGoalListUi.h"
#include "world/Port.h"
#include "world/automaton/AutomatonSystem.h"
#include "world/objects/Station.h"
#include "world/objects/TrackObject.h"
#include "world/objects/Train.h"
#include "world/objects/TrainPart.h"
#include "world/objects/TriggerObject.h"
#include "world/views/ViewModels.h"

class RunTest : public LandTest {
  protected:
    using Station = TamselPuzzle::Station;
    using TrackObject = TamselPuzzle::TrackObject;
    using Train = TamselPuzzle::Train;
    using AutomatonSystem = TamselPuzzle::AutomatonSystem;
    using Label = TamselPuzzle::ScenePopupPanel::Label;

    static constexpr int kWest = 4;
    static constexpr int kEast = 1;

    void SetUp() override {
        LandTest::SetUp();
        AutomatonSystem::RegisterCommands();
        engine::GameObject* ui = engine::GameObject::Create("UI");
        popup = ui->AddComponent<TamselPuzzle::ScenePopupPanel>();
        audio = ui->AddComponent<TamselPuzzle::AudioManager>();
        panel = ui->AddComponent<TamselPuzzle::AutomatonPanel>();
        uiManager = ui->AddComponent<TamselPuzzle::EditorUIManager>();
        scene = ui->AddComponent<TamselPuzzle::GameSceneManager>();
        goalUi = ui->AddComponent<TamselPuzzle::ToyGoalListUi>();
        engine::GameObject* sys = engine::GameObject::Create("Automaton");
        fsm = sys->AddComponent<engine::FsmRunner>();
        auto loaded = engine::FsmGraph::LoadFile(AutomatonSystem::RunGraphPath());
        ASSERT_TRUE(loaded) << loaded.error;
        fsm->SetGraph(loaded.graph);
        automaton = sys->AddComponent<AutomatonSystem>();
        Frames(1);
    }

    // ---- map builders

    TrackObject* Piece(Cell c, TamselPuzzle::TrackType type, int startPort, int level = 0) {
        TamselPuzzle::LandBlock* b = land->GetBlock(c) ? land->GetBlock(c) : Block(c, level);
        TrackObject* t = land->OverwriteTrack(b, type, false, false);
        t->RotateStartTo(startPort);
        return t;
    }

    void Row(int y, std::string_view pic) {
        for (int x = 0; x < static_cast<int>(pic.size()); ++x)
            if (pic[x] != '.') Piece({x, y}, TamselPuzzle::TrackType::Straight, kWest);
        for (int x = 0; x < static_cast<int>(pic.size()); ++x) {
            if (pic[x] != '>' && pic[x] != '<') continue;
            const bool east = pic[x] == '>';
            Train* t = land->AddTrain(land->GetTrackAt({x, y}), east, false);
            for (int cx = east ? x - 1 : x + 1;
                 cx >= 0 && cx < static_cast<int>(pic.size()) && pic[cx] == 'o'; cx += east ? -1 : 1)
                t->AddPart("TrainCabin", land->GetTrackAt({cx, y}), east);
        }
    }

    // A closed ring of six curves around centre, with a train of `parts` cars running along it.
    Train* Ring(Cell centre, int parts) {
        std::vector<Cell> cells;
        for (int d = 0; d < 6; ++d) cells.push_back(centre + kOffsets[d]);
        std::vector<TrackObject*> pieces;
        for (int i = 0; i < 6; ++i) {
            const int toNext = dirTo(cells[i], cells[(i + 1) % 6]);
            const int toPrev = dirTo(cells[i], cells[(i + 5) % 6]);
            // A curve runs from a start port to the port two steps on.
            const int start = (toPrev + 2) % 6 == toNext ? toPrev : toNext;
            pieces.push_back(Piece(cells[i], TamselPuzzle::TrackType::Conner, start));
        }
        auto forwardAt = [&](int i) { return pieces[i]->EndPort == dirTo(cells[i], cells[(i + 1) % 6]); };
        Train* t = land->AddTrain(pieces[parts - 1], forwardAt(parts - 1), false);
        for (int i = parts - 2; i >= 0; --i) t->AddPart("TrainCabin", pieces[i], forwardAt(i));
        return t;
    }

    Station* Build(Cell c, TamselPuzzle::StationType type) {
        land->AddStation(land->GetBlock(c), type, 3, true, false);
        return land->GetBlock(c)->Station.get();
    }
    Station* Gate(Cell c, int group, bool open = false) {
        land->BuildGate(land->GetBlock(c), 3, false);
        Station* s = land->GetBlock(c)->Station.get();
        s->SetFactoryGroup(group);
        s->EditorSetOpen(open);
        return s;
    }
    Station* ClockTower(Cell c, int period, bool open) {
        land->BuildClockTower(land->GetBlock(c), 3, false);
        Station* s = land->GetBlock(c)->Station.get();
        s->NumberPara1 = period;
        s->EditorSetOpen(open);
        return s;
    }
    Station* Portal(Cell c, int group) {
        land->BuildPortal(land->GetBlock(c), 3, group, false);
        return land->GetBlock(c)->Station.get();
    }

    Train* TrainAt(int i) { return land->TrainList.at(i).get(); }
    Cell HeadCell(int i) { return TrainAt(i)->Head()->CurrTrack->Coords; }
    Cell CarCell(int train, int part) { return TrainAt(train)->Parts.at(part)->CurrTrack->Coords; }
    glm::vec3 BlockPos(Cell c) { return land->GetBlock(c)->gameObject()->transform()->position(); }

    // ---- driving the polls directly with a fixed frame time (speed 1 at 60 frames a second by default)

    int Run0() { return AutomatonSystem::NC_Run0(); }
    int Poll1(float dt = kFrame) {
        engine::Time::deltaTime = dt;
        return AutomatonSystem::NC_Run1();
    }
    int Poll2(float dt = kFrame) {
        engine::Time::deltaTime = dt;
        return AutomatonSystem::NC_Run2();
    }
    // Starts a run without the graph and returns NC_Run0's code.
    int Start() {
        AutomatonSystem::NC_Go_Running();
        return Run0();
    }
    // One turn: both halves polled to their first non-zero code (or the first code that leaves the loop).
    // Returns the code that ended it: 3 next turn, 1 goal, 2 accident.
    int Turn(float dt = kFrame) {
        int r = 0;
        while ((r = Poll1(dt)) == 0) {
        }
        if (r != 4) return r;
        while ((r = Poll2(dt)) == 0) {
        }
        return r;
    }
    // Turns until a code other than 3 or the limit; returns the codes.
    std::vector<int> Turns(int limit, float dt = kFrame) {
        std::vector<int> codes;
        for (int i = 0; i < limit; ++i) {
            codes.push_back(Turn(dt));
            if (codes.back() != 3) break;
        }
        return codes;
    }

    const std::string& GraphState() const { return fsm->CurrentState(); }

    AutomatonSystem* automaton = nullptr;
    engine::FsmRunner* fsm = nullptr;
    TamselPuzzle::ScenePopupPanel* popup = nullptr;
    TamselPuzzle::AudioManager* audio = nullptr;
    TamselPuzzle::AutomatonPanel* panel = nullptr;
    TamselPuzzle::EditorUIManager* uiManager = nullptr;
    TamselPuzzle::GameSceneManager* scene = nullptr;
    TamselPuzzle::ToyGoalListUi* goalUi = nullptr;

  private:
    static constexpr Cell kOffsets[6] = {{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}};
    static int dirTo(Cell from, Cell to) {
        for (int d = 0; d < 6; ++d)
            if (from + kOffsets[d] == to) return d;
        return -1;
    }
};
