/*
 * Assembles the whole menu scene in one pass: game state and views, a canvas with its backdrop and
 * twelve panels, then the controller object with the MainMenu, and last the controls and the parts
 * that other builders add. Buttons carry the control flow, as each is bound to methods of the
 * menu, the settings or the scene loader by name, often several in a row. Panels are addressed by
 * their MenuPanels index. The build order matters, because later steps use pointers and buttons
 * that earlier steps leave behind.
 */
#include "scenes/menu_scene.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/input/gyro_view_controller.h"
#include "game/input/sensor_view_controller.h"
#include "game/menus/main_menu.h"
#include "game/menus/scene_loader.h"
#include "game/menus/settings_menu.h"
#include "game/results/leader_board.h"
#include "game/state/game_mode.h"
#include "game/state/scene_names.h"
#include "scenes/menu_boards.h"
#include "scenes/menu_daytime.h"
#include "scenes/menu_looks.h"
#include "scenes/menu_leaderboard.h"
#include "scenes/menu_views.h"
#include "scenes/scene_parts.h"
#include "scenes/stages.h"
#include "scenes/ui_parts.h"

namespace scenes {

namespace {

using P = MenuPanels;

constexpr float kTop = 250.0f;
constexpr float kRow = 36.0f;

// Row 0 holds the title at 250 and each further row lies 36 lower, so row 1 is at 214 and row 12,
// where the Back buttons stand, at -182.
engine::Vec2 Row(int i, float x = 0.0f) { return {x, kTop - kRow * static_cast<float>(i)}; }

// The trigger's name is taken from MainMenu, so that the menu and this controller cannot drift
// apart. Only Still leaves on the trigger; Slide plays its half second to the end and returns by
// itself.
std::shared_ptr<engine::AnimatorController> BackdropController() {
    auto c = std::make_shared<engine::AnimatorController>("menu backdrop");
    c->add_trigger(std::string(MainMenu::slideTrigger));
    c->add_state("Still").clip_length(1.0f).loop(true);
    c->add_state("Slide").clip_length(0.5f);
    c->add_transition("Still", "Slide").when_trigger(std::string(MainMenu::slideTrigger));
    c->add_transition("Slide", "Still").exit_time(1.0f);
    return c;
}

std::shared_ptr<engine::AnimatorController> LoadingController() {
    auto c = std::make_shared<engine::AnimatorController>("loading");
    c->add_state("Spin").clip_length(1.0f).loop(true);
    return c;
}

// The builder of one menu scene: the menu's controller and the panels it shows.
class MenuBuilder {
public:
    explicit MenuBuilder(engine::World& world) : world_(world) {}

    void Build() {
        AddGameState(world_);
        views_ = BuildMenuViews(world_);
        engine::Object& loading = world_.create("LoadingAnimation");
        auto& spinner = loading.add<engine::Animator>();
        spinner.set_controller(LoadingController());
        // Disabled at first, so the spinner stands still until its animator is enabled; the menu
        // receives the object as loadingAnimationObject.
        spinner.set_enabled(false);

        canvas_ = &ScreenCanvas(world_, "MenuCanvas");
        engine::Object& backdrop = world_.create("MenuBackdrop", canvas_);
        // The backdrop is no raycast target, so it does not catch pointer rays meant for the
        // controls.
        backdrop.add<engine::Image>().set_raycast_target(false);
        backdrop.add<engine::Animator>().set_controller(BackdropController());

        std::vector<engine::Ref<engine::Object>> panels;
        // The order is a contract: a name's position is the index by which PanelAt and Panelhide
        // address the panel, so it must agree with the MenuPanels constants. The avatar name comes
        // from a string_view over a whole literal, so data() ends in a null character as this list
        // needs.
        for (const char* name : {"MainPanel", "EventsPanel", "FreeRoamPanel", "OptionsPanel", "DifficultyPanel",
                                 "RingFlightPanel", "ChallengesPanel", "StatisticsPanel", "TrophiesPanel",
                                 "DeletePanel", "EventPanel", MenuLookNames::avatarPanel.data()}) {
            // The list is empty for the first name alone, so MainPanel is the one panel created
            // with true as the last argument.
            engine::Object& p = Panel(world_, name, *canvas_, panels.empty());
            p.set_tag(std::string(SceneNames::panelTag));
            panels.emplace_back(p);
        }
        // PanelAt reads this member, so none of the panel methods can run before it is set.
        panels_ = panels;

        engine::Object& controller = world_.create("MainMenu");
        // Must be on the controller before BuildLeaderBoardDisplay runs, which fetches this
        // component and uses it without a check.
        controller.add<LeaderBoard>();
        // From here on menu_ is valid; the panel methods below dereference it to bind their
        // buttons.
        menu_ = &controller.add<MainMenu>([&](MainMenu& m) {
            m.menuPanels = panels;
            m.menuBackground = backdrop;
            m.menuCanvas = *canvas_;
            m.loadingAnimationObject = loading;
            m.gyroView = *views_.head.gyro;
            m.sensorView = *views_.head.sensor;
            m.stageCounts = kStageCounts;
        });

        // MainPanel sets avatar_ for BuildMenuLooks, and OptionsPanel sets options_ for
        // DeletePanel and creates the buttons that BuildMenuDaytime looks up. Moving one of these
        // users ahead of its source would dereference a null pointer or miss the buttons.
        MainPanel();
        EventsPanel();
        PlayPanel(P::freeRoam, "Free roam", true);
        OptionsPanel();
        DifficultyPanel();
        PlayPanel(P::ringFlight, "Ring flight", false);
        ChallengesPanel();
        TitledPanel(P::statistics, "Statistics");
        TitledPanel(P::trophies, "Trophies");
        DeletePanel();
        PlayPanel(P::event, "Event", false);
        BuildMenuLooks(world_, PanelAt(P::avatar), *avatar_, *menu_);
        // Runs after the four choosing panels are filled, because it binds to the buttons it finds
        // at that moment; a button added to them later would not redraw the board.
        BuildLeaderBoardDisplay(world_, controller, PanelAt(P::event),
                                {&PanelAt(P::events), &PanelAt(P::challenges), &PanelAt(P::event), &PanelAt(P::difficulty)});
        BuildMenuBoards(world_, *menu_, panels_);
        BuildMenuDaytime(world_, *menu_, PanelAt(P::options));
        StandMenuInWorld(world_, *canvas_, views_);
    }

private:
    // The index is checked by at(), which throws for a value outside the list.
    engine::Object& PanelAt(int i) { return *panels_.at(static_cast<std::size_t>(i)); }

    engine::Button& Control(int panel, const std::string& caption, engine::Vec2 at) {
        return AddButton(world_, PanelAt(panel).name() + ": " + caption, PanelAt(panel), caption, at);
    }
    /// A control that opens another panel.
    engine::Button& Opens(int panel, const std::string& caption, engine::Vec2 at, int target) {
        auto& b = Control(panel, caption, at);
        // Callers often add handlers to the returned button, such as SetMm; those stand after the
        // slide and the panel change in its list.
        b.on_click.add(*menu_, "SlideAnim");
        b.on_click.add(*menu_, "Panelhide", target);
        return b;
    }
    // Leads to the main panel unless told otherwise; the delete panel returns to the options
    // instead.
    void Back(int panel, int target = P::main) { Opens(panel, "Back", Row(12), target); }
    void Title(int panel, const std::string& title) {
        Label(world_, PanelAt(panel).name() + ": Title", PanelAt(panel), title, Row(0));
    }
    void TitledPanel(int panel, const std::string& title) {
        Title(panel, title);
        Back(panel);
    }

    void MainPanel() {
        Title(P::main, "jogtrail");
        auto& roam = Opens(P::main, "Free roam", Row(1), P::freeRoam);
        // The mode is chosen on the way into the panel, so Play there has nothing left to do but
        // load.
        roam.on_click.add(*menu_, "SetMm", 1);
        auto& flight = Opens(P::main, "Ring flight", Row(2), P::ringFlight);
        flight.on_click.add(*menu_, "SetMm", 2);
        Opens(P::main, "Events", Row(3), P::events);
        Opens(P::main, "Challenges", Row(4), P::challenges);
        Opens(P::main, "Difficulty", Row(5), P::difficulty);
        Opens(P::main, "Options", Row(6), P::options);
        Opens(P::main, "Statistics", Row(7), P::statistics);
        Opens(P::main, "Trophies", Row(8), P::trophies);
        // Kept because BuildMenuLooks adds the loading of the stored look to this same button.
        avatar_ = &Opens(P::main, "Avatar", Row(9), P::avatar);
        Control(P::main, "Reload", Row(10)).on_click.add(*menu_, "Reload");
        Control(P::main, "Quit", Row(11)).on_click.add(*menu_, "QuitApp");
        // Back to the title screen through the loading screen.
        auto& loader = PanelAt(P::main).add<SceneLoader>();
        engine::Object& loading = world_.create("MainPanel: Loading", &PanelAt(P::main));
        loader.loadingText = Label(world_, "MainPanel: Loading text", loading, "", Row(13));
        loader.loadingT = loading;
        // The text is a child of this object, so hiding the object hides both until loading
        // begins.
        loading.set_active(false);
        // Stands on row 12, which is free here because the main panel has no Back button.
        Control(P::main, "Title screen", Row(12)).on_click.add(loader, "LoadingScene", SceneNames::splashBuildIndex);
    }

    void EventsPanel() {
        Title(P::events, "Events");
        const std::pair<int, const char*> events[] = {
            {3, "Obstacle race"},   {4, "Race"},         {5, "Checkpoint race"}, {6, "Jump duel"},
            {7, "Crouch duel"},     {8, "Crouch duel B"}, {9, "Jump duel B"},     {10, "Sit-up duel"},
            {19, "Obstacle race reversed"}, {20, "Race reversed"}, {21, "Checkpoint race reversed"},
        };
        int i = 0;
        for (const auto& [mode, name] : events) {
            // Ten events fill rows 1 to 10 of the left column, then the right column starts again
            // at row 1: the eleventh entry, i = 10, lands at x = 120. A twenty-first would fall on
            // top of it.
            auto& b = Opens(P::events, name, Row(1 + i % 10, i < 10 ? -120.0f : 120.0f), P::event);
            // Mode numbers are not list positions: they jump from 10 to 19, so an entry must carry
            // its own number.
            b.on_click.add(*menu_, "SetMm", mode);
            b.on_click.add(*menu_, "Setzer");
            ++i;
        }
        Back(P::events);
    }

    void ChallengesPanel() {
        Title(P::challenges, "Challenges");
        // Each challenge mode has its own area of the world.
        const std::pair<int, const char*> challenges[] = {
            {12, "Platform stages"}, {13, "Jump and duck course"}, {14, "Platform challenge"},
            {15, "Pyramid course"},  {16, "Pendulum challenge"},
        };
        int i = 1;
        for (const auto& [mode, name] : challenges) {
            auto& b = Opens(P::challenges, name, Row(i++), P::event);
            b.on_click.add(*menu_, "SetMm", mode);
            // The area is worked out while the menu is being built and stored as the button's
            // fixed argument. Events call Setzer at this point instead.
            b.on_click.add(*menu_, "SetLVC", GameMode::ChallengeArea(mode));
        }
        Back(P::challenges);
    }

    // Serves free roam, ring flight and the event panel; of these only free roam passes true and
    // gets the extra control.
    void PlayPanel(int panel, const std::string& title, bool freeFlight) {
        Title(panel, title);
        Control(panel, "Previous", Row(2, -100.0f)).on_click.add(*menu_, "SetLb");
        Control(panel, "Next", Row(2, 100.0f)).on_click.add(*menu_, "SetLa");
        auto& play = Control(panel, "Play", Row(4));
        // The loading animation is started ahead of the load itself; the same pair ends the free
        // flight button.
        play.on_click.add(*menu_, "STARTLOADINGAN");
        play.on_click.add(*menu_, "LoadM");
        if (freeFlight) {
            auto& fly = Control(panel, "Fly freely", Row(5));
            // Replaces mode 1, set when the free-roam panel was opened, and so has to come before
            // LoadM.
            fly.on_click.add(*menu_, "SetMm", 17);
            fly.on_click.add(*menu_, "STARTLOADINGAN");
            fly.on_click.add(*menu_, "LoadM");
        }
        Back(panel);
    }

    void DifficultyPanel() {
        Title(P::difficulty, "Difficulty");
        // One counter gives both the row and the value passed on: Easy is 0 on row 1, Hard is 2 on
        // row 3.
        int d = 0;
        for (const char* name : {"Easy", "Normal", "Hard"}) {
            // Choosing a difficulty also closes the panel, since the button leads back to the main
            // panel.
            auto& b = Opens(P::difficulty, name, Row(1 + d), P::main);
            b.on_click.add(*menu_, "Setdiff", d);
            ++d;
        }
        Back(P::difficulty);
    }

    // One row per option: a button per choice, or the value with its two steppers.
    void OptionsPanel() {
        engine::Object& panel = PanelAt(P::options);
        const std::string prefix = panel.name() + ": ";
        Title(P::options, "Options");
        auto& battery = Label(world_, prefix + "Battery", panel, "", {0.0f, kTop - 12.0f});
        // The battery label is created first, because the set-up function here stores it in the
        // new component.
        SettingsMenu& settings = panel.add<SettingsMenu>([&](SettingsMenu& m) { m.batteryLabel = battery; });
        AddControlsColumn(world_, panel, views_);
        constexpr float kOptionRow = 22.0f;
        float y = kTop - 40.0f;
        for (const auto& row : SettingsMenu::ScreenRows()) {
            const std::string name = prefix + std::string(row.title);
            Label(world_, name, panel, std::string(row.title), {-260.0f, y}, {200.0f, 20.0f});
            // A reference to the list inside the settings that belongs to this row, so the labels
            // added below land there directly.
            auto& labels = row.optionLabels(settings);
            if (!row.choose.empty()) {
                for (std::size_t i = 0; i < row.labels.size(); ++i) {
                    // Choices stand 110 apart at a width of 100, which leaves gaps of 10: x is
                    // -100, 10 and 120 for the first three.
                    auto& b = AddButton(world_, name + " " + std::string(row.labels[i]), panel,
                                        std::string(row.labels[i]), {-100.0f + 110.0f * i, y}, {100.0f, 20.0f});
                    // The handler receives the choice's position, so the order of row.labels
                    // decides what a button selects.
                    b.on_click.add(settings, std::string(row.choose), static_cast<int>(i));
                    labels.emplace_back(Caption(b));
                }
            } else {
                // A stepper row stores three labels in a fixed order: the value, then the captions
                // of "-" and "+".
                labels.emplace_back(Label(world_, name + " value", panel, "", {0.0f, y}, {120.0f, 20.0f}));
                // BuildMenuDaytime finds the Daytime and Weather steppers by these names, so the
                // endings " -" and " +" must stay the same in both places.
                auto& down = AddButton(world_, name + " -", panel, "-", {-100.0f, y}, {40.0f, 20.0f});
                down.on_click.add(settings, std::string(row.down));
                auto& up = AddButton(world_, name + " +", panel, "+", {100.0f, y}, {40.0f, 20.0f});
                up.on_click.add(settings, std::string(row.up));
                labels.emplace_back(Caption(down));
                labels.emplace_back(Caption(up));
            }
            y -= kOptionRow;
        }
        // The closing buttons follow the table's length: with ten rows y ends at 210 - 220 = -10,
        // so they stand at -20 and Back at -50.
        const float bottom = y - 10.0f;
        AddButton(world_, prefix + "Standard values", panel, "Standard values", {-180.0f, bottom})
            .on_click.add(settings, "DefaultSets");
        AddButton(world_, prefix + "Save", panel, "Save", {0.0f, bottom}).on_click.add(settings, "SaveSets");
        // Deleting everything asks first, on a panel of its own.
        auto& erase = AddButton(world_, prefix + "Delete everything", panel, "Delete everything", {180.0f, bottom});
        // Opens the question only; nothing is deleted until the button on that panel is pressed.
        erase.on_click.add(*menu_, "Panelhide", P::deleteConfirm);
        auto& back = AddButton(world_, prefix + "Back", panel, "Back", {0.0f, bottom - 30.0f});
        back.on_click.add(*menu_, "Panelhide", P::main);
        options_ = &settings;
    }

    void DeletePanel() {
        Title(P::deleteConfirm, "Delete all progress, records and options?");
        auto& yes = Control(P::deleteConfirm, "Delete", Row(2));
        // The reset is done by the settings on the options panel, although the button stands on
        // this one, so OptionsPanel must have run before.
        yes.on_click.add(*options_, "ResetGame");
        yes.on_click.add(*menu_, "Panelhide", P::options);
        Back(P::deleteConfirm, P::options);
    }

    // The members serve the build alone: the world outlives the builder and holds the objects
    // these pointers lead to. Buttons are therefore bound to components, not to the builder.
    engine::World& world_;
    MenuViews views_;
    engine::Object* canvas_ = nullptr;
    std::vector<engine::Ref<engine::Object>> panels_;
    MainMenu* menu_ = nullptr;
    engine::Button* avatar_ = nullptr;
    SettingsMenu* options_ = nullptr;
};

}  // namespace

// The builder is a temporary that is gone when this returns.
void BuildMenuScene(engine::World& world) { MenuBuilder(world).Build(); }

}  // namespace scenes
