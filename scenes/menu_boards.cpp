/*
 * Adds the statistics, trophy and lock boards to menu panels that already exist, and wires the
 * menu's buttons to them. The builder finds a panel by its index and a control by a name made of
 * the panel's name and a caption, so those controls must be in place first. Clicks reach the menu
 * and the boards through handler names given as strings. The statistics and trophy boards sit
 * under a panel of their own, whereas the two lock boards are objects without a parent that share
 * one set of lock pictures.
 */
#include "scenes/menu_boards.h"

#include <array>
#include <string>

#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/main_menu.h"
#include "game/results/lock_board.h"
#include "game/results/statistics_board.h"
#include "game/results/trophy_board.h"
#include "game/state/game_mode.h"
#include "scenes/menu_scene.h"
#include "scenes/ui_parts.h"

namespace scenes {

namespace {

using P = MenuPanels;
using Ref = engine::Ref<engine::Object>;

/// A picture with its centre at `at`, no target for pointers.
engine::Object& Picture(engine::World& w, const std::string& name, engine::Object& parent, engine::Vec2 at,
                        engine::Vec2 size = {48.0f, 48.0f}) {
    engine::Object& o = w.create(name, &parent);
    auto& rect = o.add<engine::RectTransform>();
    rect.set_size_delta(size);
    rect.set_anchored_position(at);
    // Locks are laid over the middle of buttons; as raycast targets they would take the clicks
    // meant for the control beneath.
    o.add<engine::Image>().set_raycast_target(false);
    return o;
}

/// The control of that name on `panel`.
engine::Button& FindControl(engine::Object& panel, const std::string& name) {
    // The child must exist under exactly this name and carry the Button itself, not on a child of
    // its own.
    return *engine::need(panel.find_child(name), "menu control").get_component<engine::Button>();
}

// Works through references to the caller's world, menu and panel list, so a builder must not
// outlive them; it is made and used within a single statement.
class BoardsBuilder {
public:
    BoardsBuilder(engine::World& w, MainMenu& menu, const std::vector<Ref>& panels)
        : w_(w), menu_(menu), panels_(panels) {}

    // Locks must come last: it adds its check to the buttons found under the panels at that
    // moment, among them the area arrows and the two "Trophies" buttons that the trophy step
    // creates.
    void Build() {
        Statistics();
        Trophies();
        Locks();
    }

private:
    // An index outside the list, negative ones included, throws from at() instead of reading past
    // the end.
    engine::Object& PanelAt(int i) const { return *panels_.at(static_cast<std::size_t>(i)); }
    // Every control lookup relies on this form, so a panel called "Main" would need its controls
    // named "Main: Trophies" and so on; a panel renamed after its controls were made would no
    // longer match them.
    std::string Prefix(int i) const { return PanelAt(i).name() + ": "; }

    // --- Statistics ---------------------------------------------------------------------------

    void Statistics() {
        engine::Object& board = Panel(w_, Prefix(P::statistics) + "Board", PanelAt(P::statistics));
        auto& s = board.add<StatisticsBoard>();
        // The position in this list decides a line's row, its object name and whether it gets a
        // caption. The captions below refer to entries by zero-based index, so a line inserted
        // before one of them means moving those indices too.
        StatisticsBoard::Line* lines[] = {
            &s.stepsLine, &s.repsLine, &s.crouchDuelPointsLine, &s.crouchDuelBPointsLine, &s.jumpDuelBPointsLine,
            &s.situpDuelPointsLine, &s.obstacleRacePlaysLine, &s.racePlaysLine, &s.jumpDuelPlaysLine,
            &s.crouchDuelPlaysLine, &s.crouchDuelBPlaysLine, &s.jumpDuelBPlaysLine, &s.situpDuelPlaysLine,
            &s.ringFlightPlaysLine, &s.checkpointRacePlaysLine, &s.platformPlaysLine, &s.tier1TrophiesLine,
            &s.tier2TrophiesLine, &s.tier3TrophiesLine, &s.obstacleRaceAreasLine, &s.raceAreasLine,
            &s.checkpointRaceAreasLine, &s.ringFlightAreasLine, &s.challengeAreasLine, &s.jumpDuelAreasLine,
            &s.crouchDuelAreasLine, &s.jumpDuelBAreasLine, &s.crouchDuelBAreasLine, &s.situpDuelAreasLine,
            &s.progressLine, &s.distanceLine, &s.collectiblesLine, &s.butterfliesLine, &s.completedModesLine,
            &s.fitnessScoreLine, &s.totalPlayTimeLine, &s.currentRunTimeLine};
        // The lines without a label of their own have a caption beside them.
        const std::pair<std::size_t, const char*> captions[] = {
            {29, "Progress"}, {35, "Played in all"}, {36, "Played this time"}};
        // The 37 rows run from 228 down to 228 - 36 * 10.5 = -150, and a row height of 10 leaves
        // half a unit between neighbours.
        constexpr float top = 228.0f, step = 10.5f;
        for (std::size_t i = 0; i < std::size(lines); ++i) {
            const float y = top - step * static_cast<float>(i);
            const std::string name = board.name() + " line " + std::to_string(i + 1);
            float x = 0.0f;
            for (const auto& [line, caption] : captions)
                if (line == i) {
                    // A captioned line moves its value to x = 60 to make room for the caption at
                    // -90; the others stay centred at 0.
                    Label(w_, name + " caption", board, caption, {-90.0f, y}, {140.0f, 10.0f});
                    x = 60.0f;
                }
            *lines[i] = Label(w_, name, board, "", {x, y}, {300.0f, 10.0f});
        }
    }

    // --- Trophies -----------------------------------------------------------------------------

    void Trophies() {
        engine::Object& panel = PanelAt(P::trophies);
        const std::string prefix = Prefix(P::trophies);
        engine::Object& boardObject = Panel(w_, prefix + "Board", panel);
        // Child 0 names the mode.
        Label(w_, prefix + "Event", boardObject, "", {0.0f, 214.0f});
        auto& t = boardObject.add<TrophyBoard>();
        t.areaLabel = Label(w_, prefix + "Area", boardObject, "", {0.0f, 192.0f});
        t.difficultyLabel = Label(w_, prefix + "Difficulty", boardObject, "", {0.0f, 172.0f});
        t.thumbnailImage = Picture(w_, prefix + "Thumbnail", boardObject, {-200.0f, 110.0f}, {96.0f, 64.0f});
        t.thumbnails.push_back("thumbnail of the challenges");
        // The challenges' entry was pushed first, so an area's number is also its index: area 1 is
        // at 1 and area 10 at 10.
        for (int a = 1; a <= 10; ++a) t.thumbnails.push_back("thumbnail of area " + std::to_string(a));
        // The bound is inclusive, so that FreeFlight gets a model too and a mode's number is its
        // index in the list.
        for (int m = 0; m <= GameMode::FreeFlight; ++m) {
            engine::Object& model = w_.create(prefix + "Model " + std::to_string(m), &boardObject);
            model.add<engine::SpriteRenderer>();
            model.set_active(false);
            t.modeModels.emplace_back(model);
        }
        // The three kinds of event have a panel of their own, each with its heading.
        const std::pair<Ref*, const char*> variants[] = {
            {&t.areaEventPanel, "The area's trophies"}, {&t.challengePanel, "The challenge's trophies"},
            {&t.flightPanel, "The flight's trophies"}};
        // The table holds pointers to the board's own fields, so the loop can fill each one after
        // building its panel, which starts hidden.
        for (const auto& [variant, heading] : variants) {
            engine::Object& v = Picture(w_, prefix + heading, boardObject, {0.0f, 140.0f}, {300.0f, 20.0f});
            Label(w_, v.name() + " heading", v, heading, {0.0f, 0.0f});
            v.set_active(false);
            *variant = v;
        }
        // Points and time are given the same offsets, caption at -60 and value at 60. The points
        // caption and value are separate objects under the board, so both have to be switched
        // together, while the time panel carries its value and caption as children.
        t.pointsGroup = Label(w_, prefix + "Best points caption", boardObject, "Best points", {-60.0f, 100.0f}).object();
        t.pointsPanel = w_.create(prefix + "Best points", &boardObject);
        Label(w_, prefix + "Best points value", *t.pointsPanel, "0", {60.0f, 100.0f});
        t.timePanel = w_.create(prefix + "Best time", &boardObject);
        Label(w_, prefix + "Best time value", *t.timePanel, "", {60.0f, 100.0f});
        Label(w_, prefix + "Best time caption", *t.timePanel, "Best time", {-60.0f, 100.0f});
        const char* tiers[3] = {"Gold", "Silver", "Bronze"};
        Ref* labels[3] = {&t.tier1ThresholdLabel, &t.tier2ThresholdLabel, &t.tier3ThresholdLabel};
        for (int k = 0; k < 3; ++k) {
            // Gold, silver and bronze land at x = -120, 0 and 120.
            const engine::Vec2 at{-120.0f + 120.0f * static_cast<float>(k), 40.0f};
            engine::Object& trophy = Picture(w_, prefix + tiers[k] + " trophy", boardObject, at);
            Label(w_, trophy.name() + " caption", trophy, std::string(tiers[k]) + " trophy", {0.0f, -30.0f});
            // The threshold label takes the same spot but is the trophy's sibling, so it stays
            // visible while the trophy is hidden.
            trophy.set_active(false);
            t.trophyObjects[static_cast<std::size_t>(k)] = trophy;
            *labels[k] = Label(w_, prefix + tiers[k] + " threshold", boardObject, "", at).object();
        }
        // The area arrows: the menu steps the choice, the board judges the new one.
        auto arrow = [&](const char* caption, const char* step, float x) -> Ref {
            auto& b = AddButton(w_, prefix + caption, panel, caption, {x, -20.0f});
            b.on_click.add(menu_, step);
            b.on_click.add(t, "Loadtrophy");
            return b.object();
        };
        // The letters are easy to mix up: "SetLb" belongs to the previous arrow and "SetLa" to the
        // next one.
        t.previousAreaButton = arrow("Previous", "SetLb", -100.0f);
        t.nextAreaButton = arrow("Next", "SetLa", 100.0f);

        // Opened from the main panel, and from the event and ring-flight panels for the event or
        // flight chosen there.
        FindControl(PanelAt(P::main), Prefix(P::main) + "Trophies").on_click.add(t, "Loadtrophy");
        for (int from : {P::event, P::ringFlight}) {
            // The main panel's control was found ready made and only gained the loading call;
            // these two are new, so they need the slide and the panel change as well.
            auto& b = AddButton(w_, Prefix(from) + "Trophies", PanelAt(from), "Trophies", {0.0f, -110.0f - 40.0f});
            b.on_click.add(menu_, "SlideAnim");
            b.on_click.add(menu_, "Panelhide", P::trophies);
            b.on_click.add(t, "Loadtrophy");
        }
    }

    // --- Locks --------------------------------------------------------------------------------

    /// A lock image child, named as the lock board looks it up, on a control or panel.
    engine::Object& LockImage(engine::Object& parent, const LockBoard& board) {
        engine::Object& lock = Picture(w_, board.lockImageName, parent, {0.0f, 0.0f}, {24.0f, 24.0f});
        // Only the image component is switched off; the object itself stays active.
        lock.get_component<engine::Image>()->set_enabled(false);
        return lock;
    }

    /// The lock board of one start control: the challenges, the category and free-roam locks
    /// alike, and the start control on panel `startPanel`.
    LockBoard& LockBoardFor(const std::string& name, int startPanel) {
        auto& board = w_.create(name).add<LockBoard>();
        board.menuPanels = panels_;
        board.startControlPanel = startPanel;
        // The start control is recorded by name, so this text has to match the "Play" button's
        // object name on that panel.
        board.startControlName = Prefix(startPanel) + "Play";
        return board;
    }

    void Locks() {
        LockBoard* boards[] = {&LockBoardFor("Event locks", P::event), &LockBoardFor("Flight locks", P::ringFlight)};
        // Both boards use the same pictures, but the names come from the first board alone, so the
        // two must keep equal lock image and overlay names.
        const LockBoard& names = *boards[0];
        std::vector<Ref> challenges, categories;
        // The captions must match existing controls, and their order becomes the order of the
        // boards' challenge list.
        for (const char* c : {"Platform stages", "Jump and duck course", "Platform challenge", "Pyramid course",
                              "Pendulum challenge"}) {
            engine::Object& control = FindControl(PanelAt(P::challenges), Prefix(P::challenges) + c).object();
            LockImage(control, names);
            challenges.emplace_back(control);
        }
        for (const char* c : {"Free roam", "Events", "Challenges"}) {
            engine::Object& control = FindControl(PanelAt(P::main), Prefix(P::main) + c).object();
            LockImage(control, names);
            categories.emplace_back(control);
        }
        // The start controls' lock: an image with its icon and an overlay over the panel.
        for (int panel : {P::event, P::ringFlight}) {
            engine::Object& lock = LockImage(PanelAt(panel), names);
            // The icon has an image component of its own, so switching off the lock's image does
            // not cover it.
            Picture(w_, Prefix(panel) + "Lock icon", lock, {0.0f, 0.0f}).get_component<engine::Image>()->set_enabled(false);
            // The overlay is a child of the panel, beside the lock and not under it.
            engine::Object& overlay = Picture(w_, names.lockOverlayName, PanelAt(panel), {0.0f, 0.0f}, {400.0f, 300.0f});
            overlay.get_component<engine::Image>()->set_enabled(false);
        }
        // Free roam starts in the first three areas, each shown by its pin.
        engine::Object& roam = PanelAt(P::freeRoam);
        const std::string roamPrefix = Prefix(P::freeRoam);
        // Unlike the locks above, the free-roam pictures get names of their own and are handed to
        // the boards as references.
        engine::Object& roamLock = Picture(w_, roamPrefix + "Lock", roam, {0.0f, 60.0f});
        Picture(w_, roamPrefix + "Lock icon", roamLock, {0.0f, 0.0f});
        engine::Object& play = FindControl(roam, roamPrefix + "Play").object();
        engine::Object& fly = FindControl(roam, roamPrefix + "Fly freely").object();
        engine::Object& playLock = Picture(w_, roamPrefix + "Play lock", play, {0.0f, 0.0f}, {24.0f, 24.0f});
        engine::Object& flyLock = Picture(w_, roamPrefix + "Fly lock", fly, {0.0f, 0.0f}, {24.0f, 24.0f});
        // child(0) is the lock icon, which holds as long as it is the first child created under
        // the free-roam lock.
        for (engine::Object* image : {&roamLock, &roamLock.child(0), &playLock, &flyLock})
            image->get_component<engine::Image>()->set_enabled(false);
        std::vector<Ref> pins;
        for (int a = 0; a < 3; ++a) {
            // The pins stand at x = -60, 0 and 60, and start with the whole object inactive, not
            // just the image.
            engine::Object& pin = Picture(w_, roamPrefix + "Start pin " + std::to_string(a + 1), roam,
                                          {-60.0f + 60.0f * static_cast<float>(a), 110.0f}, {16.0f, 16.0f});
            pin.set_active(false);
            pins.emplace_back(pin);
        }
        // Both boards receive the same objects, so they differ only in the start control each was
        // created for.
        for (LockBoard* board : boards) {
            board->challengeButtons = challenges;
            board->categoryButtons = categories;
            board->freeRoamAreaMarkers = pins;
            board->freeRoamImageA = roamLock;
            board->freeRoamImageB = playLock;
            board->freeRoamImageC = flyLock;
            board->freeRoamStartA = play;
            board->freeRoamStartB = fly;
        }
        // Every control that chooses an event, place or difficulty has the locks checked again.
        for (int panel : {P::main, P::events, P::freeRoam, P::difficulty, P::ringFlight, P::challenges, P::trophies,
                          P::event})
            for (engine::Button* b : PanelAt(panel).get_components_in_children<engine::Button>(true))
                for (LockBoard* board : boards) b->on_click.add(*board, "Checklock");
    }

    engine::World& w_;
    MainMenu& menu_;
    const std::vector<Ref>& panels_;
};

}  // namespace

// The list must be indexed by the MenuPanels constants, with the menu's own controls already
// built. Call it once per menu, since another call would add a second set of boards and click
// handlers.
void BuildMenuBoards(engine::World& world, MainMenu& menu, const std::vector<engine::Ref<engine::Object>>& panels) {
    BoardsBuilder(world, menu, panels).Build();
}

}  // namespace scenes
