// Builds a story level's map record from its text (format in the header).
#include "StoryLevelText.h"

#include <array>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "world/objects/Def.h"

namespace TamselPuzzle::StoryTool {
namespace {

// Turns the line-based text of a story level into a filled map record in two passes. The first
// reads one statement at a time into working lists of blocks, pieces, buildings, trains and goals,
// checking mostly the form of each line. The second runs once the whole text is read, because a
// piece's shape depends on the heights around it, and buildings, triggers and trains depend on
// resolved pieces. It writes the record and counts what the marked solution uses to set the
// resource limits. The first error ends the parse with an exception that carries a line number
// where one is known.
constexpr std::array<IntVector2, 6> kOffsets = {{{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}}};
// The index is the direction number used for ports, headings and rotations, and it matches
// kOffsets entry by entry. Entries three apart are opposite steps, for example 1 (E) is {1, 0} and
// 4 (W) is {-1, 0}. Opposite and the turn checks in Resolve rely on this circular order, so change
// both tables together or not at all.
constexpr std::array<const char*, 6> kDirNames = {"NE", "E", "SE", "SW", "W", "NW"};

// Orders cells by x, then y, so they can be map keys. Loops over the maps follow this order and
// not the order of the text, which is why separate order vectors exist.
struct CellLess {
    bool operator()(const IntVector2& a, const IntVector2& b) const {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    }
};

// Expects dir in 0 to 5, since it indexes kOffsets directly; Dir and the port arithmetic modulo 6
// yield that range.
IntVector2 Step(IntVector2 c, int dir) {
    return {c.x + kOffsets[dir].x, c.y + kOffsets[dir].y};
}
int Opposite(int dir) {
    return (dir + 3) % 6;
}

// One track piece on a cell. The two ports are the sides it joins, as written in the text; the
// fields below them stay at their defaults until Resolve fills them in.
struct Piece {
    int inPort = 0;
    int outPort = 0;
    bool solution = false;
    // Resolved once every height is known.
    std::string poolId;
    // For a slope this is the raised end; for a flat corner it is the port from which the other
    // lies two steps on; for a flat straight it is inPort.
    int startPort = 0;
    int endPort = 0;
};

// A station statement kept until Finish, as its piece may come later in the text. The source line
// is kept with it so a late error can still name it.
struct BuildingLine {
    int line = 0;
    IntVector2 cell;
    std::string kind;
    int para = 0;
    int dir = -1;  // -1: along the piece
    bool open = false;
    bool solution = false;
};

// A train statement; heading is the side through which the head leaves its cell, and cabins does
// not count the head.
struct TrainLine {
    int line = 0;
    IntVector2 head;
    int heading = 0;
    int cabins = 0;
    bool solution = false;
};

// What a building kind from the text becomes in the record, and which resource it uses up when it
// is part of the solution.
struct Building {
    const char* id;
    const char* catalog;
    ResType res;
    int fixedPara;  // producers: the toy id; -1 elsewhere
};

// The keys are the words a station line accepts; Line checks a kind against them, so the later
// at() in Finish finds its entry.
const std::map<std::string, Building>& Buildings() {
    static const std::map<std::string, Building> table = {
        {"ProduceA", {"manufacture", "Factory", ResType::ProduceA, 0}},
        {"ProduceB", {"manufacture", "Factory", ResType::ProduceB, 1}},
        {"Scale", {"factory1", "Factory", ResType::Scale, -1}},
        {"Squash", {"factory2", "Factory", ResType::Squash, -1}},
        {"Pull", {"factory3", "Factory", ResType::Pull, -1}},
        {"Polish", {"factory4", "Factory", ResType::Polish, -1}},
        {"Cut", {"factory5", "Factory", ResType::Cut, -1}},
        {"Paint", {"factory6", "Factory", ResType::Paint, -1}},
        {"Subtract", {"factory7", "Factory", ResType::Subtract, -1}},
        {"Assembly", {"assembly", "Factory", ResType::Assembly, -1}},
        {"Warehouse", {"Warehouse", "Warehouse", ResType::Warehouse, -1}},
        {"Gate", {"Gate", "Gate", ResType::Gate, -1}},
        {"Portal", {"Portal", "Portal", ResType::Portal, -1}},
        {"ClockTower", {"ClockTower", "ClockTower", ResType::ClockTower, -1}},
    };
    return table;
}

// Holds all state of one parse. The lists only grow and nothing resets them, so use one Builder
// per text.
class Builder {
  public:
    StoryLevel Build(std::string_view text) {
        std::istringstream in{std::string(text)};
        std::string raw;
        while (std::getline(in, raw)) {
            ++_line;
            // A '#' starts a comment anywhere, even inside a word, so no value can contain one.
            if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
            std::istringstream words(raw);
            std::vector<std::string> w;
            for (std::string s; words >> s;) w.push_back(s);
            if (!w.empty()) Line(w);
        }
        // Zero means no line: errors about the level as a whole, such as a missing name, then come
        // without a line prefix. Steps of Finish that trace back to a statement set the number
        // again.
        _line = 0;
        return Finish();
    }

  private:
    // Being noreturn lets Cell, Int, Dir and others end in a call to it without returning a value.
    [[noreturn]] void Fail(const std::string& what) const {
        throw LevelTextError(_line > 0 ? "line " + std::to_string(_line) + ": " + what : what);
    }

    IntVector2 Cell(const std::string& s) const {
        const auto comma = s.find(',');
        if (comma == std::string::npos) Fail("'" + s + "' is not a cell x,y");
        try {
            std::size_t a = 0, b = 0;
            const int x = std::stoi(s.substr(0, comma), &a);
            const int y = std::stoi(s.substr(comma + 1), &b);
            // stoi stops at the first character it cannot use, so both counts must cover their
            // whole half. In "3,4x" the second half is 2 characters long but only 1 is used, and
            // the cell is refused.
            if (a != comma || b != s.size() - comma - 1) Fail("'" + s + "' is not a cell x,y");
            return {x, y};
        } catch (const std::logic_error&) {
            // stoi reports both missing digits and a number out of int range with types derived
            // from std::logic_error, so either ends up here.
            Fail("'" + s + "' is not a cell x,y");
        }
    }
    int Int(const std::string& s) const {
        try {
            std::size_t used = 0;
            const int v = std::stoi(s, &used);
            // A partly read word such as "12a" falls through to the error below, just as a failed
            // conversion does.
            if (used == s.size()) return v;
        } catch (const std::logic_error&) {
        }
        Fail("'" + s + "' is not a number");
    }
    // One colon at either end is dropped, so "W:", ":W" and "W" all give 4. The colons mark the
    // open ends of a line statement, whose own branch checks the final one.
    int Dir(std::string s) const {
        if (!s.empty() && s.front() == ':') s.erase(0, 1);
        if (!s.empty() && s.back() == ':') s.pop_back();
        for (int d = 0; d < 6; ++d)
            if (s == kDirNames[d]) return d;
        Fail("'" + s + "' is not a direction (NE E SE SW W NW)");
    }
    // n counts the keyword itself, so Need(w, 3) asks for two values and the message says 2.
    void Need(const std::vector<std::string>& w, std::size_t n) const {
        if (w.size() < n) Fail("'" + w[0] + "' needs " + std::to_string(n - 1) + " values");
    }
    bool HasBlock(IntVector2 c) const { return _blocks.count(c) != 0; }
    // emplace leaves an existing entry alone, so naming a cell again keeps its height and its
    // place in _blockOrder. A field line after a height line therefore flattens nothing.
    void AddBlock(IntVector2 c) {
        if (_blocks.emplace(c, 0).second) _blockOrder.push_back(c);
    }

    // Puts a block under the piece if there is none yet. Only a repeated cell and equal ports are
    // refused here; turns that are too sharp show up in Resolve, which uses the line number saved
    // here.
    void AddPiece(IntVector2 c, int inPort, int outPort) {
        if (_pieces.count(c)) Fail("two pieces on cell " + std::to_string(c.x) + "," + std::to_string(c.y));
        if (inPort == outPort) Fail("a piece cannot turn back");
        AddBlock(c);
        Piece piece;
        piece.inPort = inPort;
        piece.outPort = outPort;
        _pieces[c] = piece;
        _pieceOrder.push_back(c);
        _pieceLine[c] = _line;
    }

    void Line(const std::vector<std::string>& w) {
        const std::string& k = w[0];
        if (k == "name") {
            Need(w, 2);
            _out.name = w[1];
        } else if (k == "title" || k == "desc") {
            Need(w, 2);
            (k == "title" ? _out.record.info_title : _out.record.info_desc) = w[1];
        } else if (k == "env") {
            Need(w, 2);
            if (w[1] == "Normal") {
                _out.record.envType = EnvType::Normal;
            } else if (w[1] == "Sand") {
                _out.record.envType = EnvType::Sand;
            } else if (w[1] == "Snow") {
                _out.record.envType = EnvType::Snow;
            } else {
                Fail("unknown env '" + w[1] + "'");
            }
        } else if (k == "field") {
            Need(w, 2);
            const int r = Int(w[1]);
            // Cells within r steps of the origin form a hexagon: x and y range over -r to r, and
            // the sum test cuts two corners. For r = 1 that leaves 7 of 9 cells, without 1,1 and
            // -1,-1.
            for (int x = -r; x <= r; ++x)
                for (int y = -r; y <= r; ++y)
                    if (std::abs(x + y) <= r) AddBlock({x, y});
        } else if (k == "block" || k == "hide" || k == "water") {
            for (std::size_t i = 1; i < w.size(); ++i) {
                const IntVector2 c = Cell(w[i]);
                AddBlock(c);
                if (k == "hide") _hidden.push_back(c);
                if (k == "water") _water.push_back(c);
            }
        } else if (k == "height") {
            Need(w, 3);
            // The last word is the height and the words between are cells. Unlike AddBlock, this
            // overwrites, so the last height given for a cell counts.
            const int level = Int(w.back());
            if (level < 0 || level > 9) Fail("heights are 0 to 9");
            for (std::size_t i = 1; i + 1 < w.size(); ++i) {
                const IntVector2 c = Cell(w[i]);
                AddBlock(c);
                _blocks[c] = level;
            }
        } else if (k == "loop") {
            Need(w, 3);
            IntVector2 c = Cell(w[1]);
            const IntVector2 start = c;
            std::vector<int> moves;
            for (std::size_t i = 2; i < w.size(); ++i) moves.push_back(Dir(w[i]));
            std::vector<IntVector2> cells;
            for (int m : moves) {
                cells.push_back(c);
                c = Step(c, m);
            }
            // Without this the first piece would get an entry side that no neighbouring piece
            // leads to.
            if (!(c == start)) Fail("the loop does not come back to its start");
            const std::size_t n = moves.size();
            // Each cell is left by its own move and entered from the side opposite to the previous
            // move; adding n - 1 modulo n wraps the first cell to the last move. In "loop 0,0 E NE
            // NW W SW SE" the cell 0,0 is entered from NW (opposite of SE) and left by E.
            for (std::size_t i = 0; i < n; ++i)
                AddPiece(cells[i], Opposite(moves[(i + n - 1) % n]), moves[i]);
        } else if (k == "line") {
            Need(w, 4);
            IntVector2 c = Cell(w[1]);
            int in = Dir(w[2]);
            std::vector<int> moves;
            for (std::size_t i = 3; i < w.size(); ++i) moves.push_back(Dir(w[i]));
            if (w.back().front() != ':') Fail("an open line ends with :DIR");
            for (std::size_t i = 0; i < moves.size(); ++i) {
                AddPiece(c, in, moves[i]);
                if (i + 1 == moves.size()) break;
                in = Opposite(moves[i]);
                c = Step(c, moves[i]);
            }
        } else if (k == "piece") {
            Need(w, 4);
            AddPiece(Cell(w[1]), Dir(w[2]), Dir(w[3]));
        } else if (k == "solution") {
            // Kept with the line number and applied in Finish, so a solution line may precede the
            // pieces it marks.
            for (std::size_t i = 1; i < w.size(); ++i) _solutionCells.emplace_back(Cell(w[i]), _line);
        } else if (k == "station") {
            Need(w, 3);
            BuildingLine b{_line, Cell(w[1]), w[2]};
            if (!Buildings().count(b.kind)) Fail("unknown building '" + b.kind + "'");
            for (std::size_t i = 3; i < w.size(); ++i) {
                if (w[i] == "*") {
                    b.solution = true;
                } else if (w[i] == "open") {
                    // para and dir take the next word as their value; if it is missing, the option
                    // falls to the error branch. dir is a number here, not a direction name.
                    b.open = true;
                } else if (w[i] == "para" && i + 1 < w.size()) {
                    b.para = Int(w[++i]);
                } else if (w[i] == "dir" && i + 1 < w.size()) {
                    b.dir = Int(w[++i]);
                    if (b.dir < 0 || b.dir > 5) Fail("a direction is 0 to 5");
                } else {
                    Fail("unknown station option '" + w[i] + "'");
                }
            }
            _buildings.push_back(b);
        } else if (k == "train") {
            Need(w, 4);
            // The star counts only as the word right after the number of cabins.
            TrainLine t{_line, Cell(w[1]), Dir(w[2]), Int(w[3]), w.size() > 4 && w[4] == "*"};
            _trains.push_back(t);
        } else if (k == "trigger" || k == "turn") {
            Need(w, 2);
            GameSaveSpecialBlockData e;
            e.Coords = Cell(w[1]);
            e.Type = k == "trigger" ? "trigger" : "movable";
            // Group 1, step 2 and forward hold unless the options below change them.
            e.Group = 1;
            e.Property = 2;
            e.Forward = true;
            for (std::size_t i = 2; i < w.size(); ++i) {
                if (w[i] == "*") {
                    e.IsInSolution = true;
                } else if (w[i] == "back") {
                    e.Forward = false;
                } else if (w[i] == "group" && i + 1 < w.size()) {
                    e.Group = Int(w[++i]);
                } else if (w[i] == "step" && i + 1 < w.size()) {
                    e.Property = Int(w[++i]);
                } else {
                    Fail("unknown option '" + w[i] + "'");
                }
            }
            // A turn brings its own block, whereas a trigger must stand on a track piece, which
            // Finish checks.
            if (k == "turn") AddBlock(e.Coords);
            (k == "turn" ? _turns : _triggers).emplace_back(e, _line);
        } else if (k == "goal") {
            Need(w, 3);
            GameSaveToyStack stack;
            stack.Number = Int(w[1]);
            if (stack.Number < 1 || stack.Number > 9) Fail("a goal count is 1 to 9");
            for (std::size_t i = 2; i < w.size(); ++i) stack.StackList.push_back(Toy(w[i]));
            if (stack.StackList.size() > 4) Fail("a toy has at most 4 blocks");
            // Tested before the push, so the fifth goal is accepted and the sixth refused.
            if (_out.record.GoalList.size() == 5) Fail("at most 5 goals");
            _out.record.GoalList.push_back(stack);
        } else if (k == "usable") {
            for (std::size_t i = 1; i < w.size(); ++i) _usable.push_back(Res(w[i]));
        } else if (k == "limit") {
            Need(w, 3);
            _limits[Res(w[1])] = Int(w[2]);
        } else if (k == "village" || k == "creature") {
            Need(w, 4);
            GameSaveAttachObjectData e;
            e.Coords = Cell(w[1]);
            e.ObjectType = std::string(k == "village" ? "Village" : "Creature");
            e.ObjectID = w[2];
            e.Direction = Int(w[3]);
            // Gives the decoration ground to stand on; Finish refuses it if the cell also carries
            // a piece.
            AddBlock(e.Coords);
            _decor.push_back(e);
        } else {
            Fail("unknown line '" + k + "'");
        }
    }

    ResType Res(const std::string& s) const {
        const std::optional<ResType> t = ParseResType(s);
        // None is refused even where the name parses, as it stands for no resource and Finish
        // skips it when setting defaults.
        if (!t || *t == ResType::None) Fail("unknown resource '" + s + "'");
        return *t;
    }

    // Reads one block written as parts joined by '+': the first picks the source shape, the others
    // change it in turn. "prism+cut+color3" gives SourceType 0, Cut set and Color 3.
    GameSaveToyCode Toy(const std::string& s) const {
        GameSaveToyCode code;
        std::istringstream parts(s);
        std::string part;
        bool first = true;
        while (std::getline(parts, part, '+')) {
            if (first) {
                if (part == "prism") {
                    code.SourceType = 0;
                } else if (part == "pyramid") {
                    code.SourceType = 1;
                } else {
                    Fail("a toy block starts with prism or pyramid, not '" + part + "'");
                }
                first = false;
            } else if (part == "cut") {
                code.Cut = true;
            } else if (part == "squash") {
                // squash and pull share one field, so the later of the two wins.
                code.HeightScaled = 1;
            } else if (part == "pull") {
                code.HeightScaled = 2;
            } else if (part == "polish") {
                code.Polished = true;
            } else if (part == "big") {
                code.FullScaled = true;
            } else if (part.rfind("color", 0) == 0) {
                code.Color = Int(part.substr(5));
            } else if (part.rfind("hole1=", 0) == 0) {
                code.Subtract1 = Int(part.substr(6));
            } else if (part.rfind("hole2=", 0) == 0) {
                code.Subtract2 = Int(part.substr(6));
            } else {
                Fail("unknown toy change '" + part + "'");
            }
        }
        return code;
    }

    // The slope rule: the lower of two joined blocks carries the slope, its raised end toward the higher.
    void Resolve(IntVector2 c, Piece& p) {
        // Errors found while resolving then name the line that placed the piece.
        _line = _pieceLine[c];
        const int level = _blocks[c];
        auto levelAcross = [&](int port) -> std::optional<int> {
            auto it = _blocks.find(Step(c, port));
            return it == _blocks.end() ? std::nullopt : std::optional<int>(it->second);
        };
        // Looks for a neighbour that is one level up on either side. A lower or missing neighbour
        // is passed over, because a step down belongs to the lower piece.
        for (int port : {p.inPort, p.outPort}) {
            const std::optional<int> other = levelAcross(port);
            if (!other || *other <= level) continue;
            if (*other != level + 1) Fail("a piece climbs one level at most");
            // The other end, measured from the raised one, picks the shape: 3 on is straight, 4 or
            // 2 on are the two corner slopes, 1 or 5 is too sharp. With ports W (4) and E (1) and
            // the higher block to the E, rest is 4 = 1 + 3, giving RouteSlope that starts at 1.
            const int rest = port == p.inPort ? p.outPort : p.inPort;
            if (rest == (port + 3) % 6) {
                p.poolId = "RouteSlope";
            } else if (rest == (port + 4) % 6) {
                p.poolId = "RouteSlopeConner";
            } else if (rest == (port + 2) % 6) {
                p.poolId = "RouteSlopeConnerCounter";
            } else {
                Fail("a piece cannot turn that sharply");
            }
            const std::optional<int> low = levelAcross(rest);
            if (low && *low > level) Fail("a piece cannot climb at both ends");
            p.startPort = port;
            p.endPort = rest;
            return;
        }
        // Flat pieces. A straight keeps the written direction, which later sets a building's
        // default rotation. A corner comes out the same both ways: ports 0 and 2 start at 0
        // whichever was written first.
        if (p.outPort == (p.inPort + 3) % 6) {
            p.poolId = "RouteStraight";
            p.startPort = p.inPort;
        } else if (p.outPort == (p.inPort + 2) % 6) {
            p.poolId = "RouteConner";
            p.startPort = p.inPort;
        } else if (p.inPort == (p.outPort + 2) % 6) {
            p.poolId = "RouteConner";
            p.startPort = p.outPort;
        } else {
            Fail("a piece cannot turn that sharply");
        }
        p.endPort = p.startPort == p.inPort ? p.outPort : p.inPort;
    }

    // Looks up the piece a statement relies on. The line is set before the test so that the error
    // points at that statement and not at the piece last resolved.
    Piece& PieceAt(IntVector2 c, int line, const char* what) {
        auto it = _pieces.find(c);
        _line = line;
        if (it == _pieces.end())
            Fail(std::string(what) + " needs a piece on " + std::to_string(c.x) + "," + std::to_string(c.y));
        return it->second;
    }

    StoryLevel Finish() {
        GameSaveData& r = _out.record;
        if (_out.name.empty()) Fail("the level has no name");
        if (r.GoalList.empty()) Fail("the level has no goal");
        // Must come first: the building and train checks below read poolId, startPort and endPort.
        // It also lets height lines follow the pieces they affect.
        for (auto& [cell, piece] : _pieces) Resolve(cell, piece);
        for (const auto& [cell, line] : _solutionCells) PieceAt(cell, line, "solution").solution = true;

        // Counts each solution item by resource; these counts become the default limits further
        // down.
        std::map<ResType, int> needed;
        for (const IntVector2& c : _blockOrder) r.Blocks.push_back(c);
        for (const IntVector2& c : _hidden) r.InvisibleBlocks.push_back(c);
        for (const auto& [c, level] : _blocks)
            if (level > 0) r.Levels.Set(c, level);
        // The two lists run in parallel, so each coordinate needs its id pushed with it.
        for (const IntVector2& c : _water) {
            r.BlockTypeCoords.push_back(c);
            r.BlockTypeId.push_back(1);
        }
        for (const auto& [e, line] : _turns) {
            r.SpecialBlocks.push_back(e);
            if (e.IsInSolution) ++needed[ResType::ActiveBlock];
        }
        // Follows the order of the text rather than the cell order of the map.
        for (const IntVector2& c : _pieceOrder) {
            const Piece& p = _pieces[c];
            r.AttachObjects.push_back({c, "Route", p.poolId, p.startPort, p.solution});
            if (p.solution) ++needed[ResType::Track];
        }
        for (const GameSaveAttachObjectData& e : _decor) {
            if (_pieces.count(e.Coords)) Fail("decoration on a piece");
            r.AttachObjects.push_back(e);
        }
        for (const BuildingLine& b : _buildings) {
            const Piece& p = PieceAt(b.cell, b.line, "a building");
            // Slopes and corners have other pool ids, so this one comparison rules out both.
            if (p.poolId != "RouteStraight") Fail("buildings stand on straight flat pieces only");
            const Building& kind = Buildings().at(b.kind);
            GameSaveFactoryData e;
            e.Coords = b.cell;
            e.Type = std::string(kind.catalog);
            e.ID = std::string(kind.id);
            // Without a dir option the building follows the piece's start port. The Portal case
            // below replaces that: start port 4 gives (1 - 4 + 6) % 6 = 3.
            e.Direction = b.dir >= 0 ? b.dir : p.startPort;
            // A portal sends on a train that runs along the line: it faces the piece's own rotation.
            if (b.kind == "Portal" && b.dir < 0) e.Direction = (1 - p.startPort + 6) % 6;
            // Producers take their toy id from the table, and a para option on them has no effect.
            e.NumberPara1 = kind.fixedPara >= 0 ? kind.fixedPara : b.para;
            e.Open = b.open;
            e.IsInSolution = b.solution;
            r.Factories.push_back(e);
            if (b.solution) ++needed[kind.res];
        }
        for (const auto& [e, line] : _triggers) {
            PieceAt(e.Coords, line, "a trigger");
            r.SpecialBlocks.push_back(e);
            if (e.IsInSolution) ++needed[ResType::Trigger];
        }
        for (const TrainLine& t : _trains) {
            GameSaveTrainData e;
            e.IsInSolution = t.solution;
            IntVector2 c = t.head;
            int out = t.heading;
            // Walks from the head backwards, one piece per car, so a train with 2 cabins needs 3
            // joined pieces.
            for (int part = 0; part <= t.cabins; ++part) {
                const Piece& p = PieceAt(c, t.line, "a train car");
                if (out != p.startPort && out != p.endPort)
                    Fail("a car must leave its piece through one of its ends");
                e.PartsCoords.push_back(c);
                e.PartsID.push_back(part == 0 ? Def::TrainHeadPoolID : Def::TrainCabinPoolID);
                // True when the car leaves by the end port, false when it leaves by the start
                // port.
                e.PartsDirection.push_back(out == p.endPort);
                // The car came in by the end it does not leave through, and the next car stands
                // across that side, facing back toward this one. With a head on 1,0 going E over
                // W-E pieces, entry is W, so the cabin sits on 0,0 and also leaves by E.
                const int entry = out == p.startPort ? p.endPort : p.startPort;
                c = Step(c, entry);
                out = Opposite(entry);
            }
            r.Trains.push_back(e);
            if (t.solution) ++needed[ResType::Train];
        }

        // The order matters: everything is switched off with limit 0, then the solution's needs
        // are entered, then the text's own wishes override them.
        for (ResType t : AllResTypes()) {
            if (t == ResType::None) continue;
            (*r.UsableResource)[t] = false;
            (*r.ResourceLimit)[t] = 0;
        }
        for (const auto& [t, n] : needed) {
            (*r.UsableResource)[t] = true;
            (*r.ResourceLimit)[t] = n;
        }
        // Only unlocks the resource; unless the solution uses it, its limit stays 0 until a limit
        // line sets one.
        for (ResType t : _usable) (*r.UsableResource)[t] = true;
        // Replaces the counted number rather than adding to it, and does not unlock the resource.
        for (const auto& [t, n] : _limits) (*r.ResourceLimit)[t] = n;
        // The level's own terms stand for its title and description unless the text names others.
        if (r.info_title.empty()) r.info_title = "Level/" + _out.name + ".title";
        if (r.info_desc.empty()) r.info_desc = "Level/" + _out.name + ".info";
        r.version = 5;
        return _out;
    }

    // The line that Fail reports, counted from 1; 0 leaves the prefix out.
    int _line = 0;
    StoryLevel _out;
    // Holds every block of the level, including those added implicitly by pieces, turns and
    // decorations; other lists refer to it by cell.
    std::map<IntVector2, int, CellLess> _blocks;  // cell -> height
    std::vector<IntVector2> _blockOrder, _hidden, _water, _pieceOrder;
    std::map<IntVector2, Piece, CellLess> _pieces;
    // Filled together with _pieces in AddPiece, for errors that surface only in Resolve.
    std::map<IntVector2, int, CellLess> _pieceLine;
    std::vector<std::pair<IntVector2, int>> _solutionCells;
    std::vector<BuildingLine> _buildings;
    std::vector<TrainLine> _trains;
    // Each entry carries its source line; only the one for triggers is used, when their piece is
    // looked up.
    std::vector<std::pair<GameSaveSpecialBlockData, int>> _turns, _triggers;
    std::vector<GameSaveAttachObjectData> _decor;
    std::vector<ResType> _usable;
    std::map<ResType, int> _limits;
};

}  // namespace

// Uses a fresh Builder per call, so nothing carries over between texts. On a bad text it throws
// LevelTextError and returns no partial level.
StoryLevel ParseLevelText(std::string_view text) {
    return Builder().Build(text);
}

}  // namespace TamselPuzzle::StoryTool
