#pragma once
// The hosts' world-space talk panel. A host (or a help point) places it at the player's dialog
// anchor and hands it an event index; the panel shows a title and the host's line, offers the
// start control when the event is open and, when it is used, writes the game mode into the game
// state and has the game manager set the world up for the event. The same panel serves the
// lift (help id 100 offers a ride) and, after an event, the host's comment on the result.
//
// The panel is filled by LoadDag for a host, bound to the host's talk control after the host's
// OPdialog; it is never filled by the panel's own opening, because the end comment opens the
// panel again and must keep its line. While the panel is shown the player stands still.

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "game/results/dialog_texts.h"
#include "game/state/scene_names.h"

class LevelDataTables;
class SoundEffects;

class EventDialog : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;
    using LabelRef = engine::Ref<engine::Text>;

    /// The running avatar: body motion, animator, event controller and character combiner.
    ObjectRef player;
    /// The bird avatar with its own event controller.
    ObjectRef birdAvatar;
    /// A transition whose first child has an animator; restarted when an event starts.
    ObjectRef dialogFader;
    /// The event-intro panel with the control that starts the countdown.
    ObjectRef eventIntro;
    ObjectRef resultBoardObject;
    /// Carries the lift.
    ObjectRef liftObject;
    /// Shown whenever the panel is enabled.
    ObjectRef openIndicator;
    /// The forward and reverse controls of the races.
    ObjectRef directionChoice;
    engine::Ref<SoundEffects> soundEffects;
    /// The host's five start zones; the first one the player stands in shifts the offer.
    std::vector<ObjectRef> startZones = std::vector<ObjectRef>(5);
    /// A host's event index (its game mode is this + 3, plus a start zone's offset), or a help
    /// point's help id (20..27, 100..102).
    int eventIndex = 0;
    engine::Ref<engine::TextMesh> dialogTitleText, dialogLineText;
    /// The head-up timer texts.
    LabelRef minutesText, secondsText, hundredthsText;
    /// Its first child carries the label.
    engine::Ref<engine::Button> startButton;
    /// The game mode the panel offers.
    int eventNumber = 0;
    bool endCommentRequested = false;
    /// The event was left from the pause menu (copied by the end comment).
    bool pauseMenuOpen = false;
    std::array<std::string, 21> eventTitles = MakeTitles();
    /// Hidden when an event or a ride starts.
    ObjectRef preEventObject;
    /// Carries the game manager, the coin field, the data sheet and the rankings.
    ObjectRef gameManagerObject;
    std::string gameStateTag{SceneNames::gameStateTag};
    std::string eventCourseTag{SceneNames::eventCourseTag};
    std::string helpPointTag{SceneNames::helpPointTag};
    std::string hostCharacterTag{SceneNames::hostTag};
    std::string lockCountPrefix{DialogTexts::lockCountPrefix};
    std::string lockCountInfix{DialogTexts::lockCountInfix};
    std::string fadeStateName{DialogTexts::fadeStateName};
    std::string startLabel{DialogTexts::startLabel};
    std::string raceStartLabel{DialogTexts::raceStartLabel};
    std::string rideLabel{DialogTexts::rideLabel};
    std::string noRideLabel{DialogTexts::noRideLabel};
    std::string liftTitle{DialogTexts::liftTitle};
    std::string helpTitle{DialogTexts::helpTitle};
    std::string titleSeparator{DialogTexts::titleSeparator};
    std::string checkpointTitleSeparator{DialogTexts::checkpointTitleSeparator};
    /// The player's last event mode, taken when the panel is filled or commented.
    int lastEventMode = 0;
    /// 1 when the offered event is open.
    int unlocked = 0;
    /// The direction chosen with Rgame (true) or Ngame (false); kept between openings.
    bool reverseRace = false;

    /// Collectibles needed for challenges 12..16.
    static constexpr std::array<int, 5> challengeGems = {50, 100, 150, 200, 300};
    /// Lift heights: the surface and the last height that still counts as the bottom.
    static constexpr float liftTop = 0.0f;
    static constexpr float liftBottom = -364.0f;

    void on_enable() override;

    /// Shows the panel where `anchor` is (the player's dialog anchor), turned as it is.
    void ShowAt(const engine::Object& anchor);

    /// Fills the panel for the host's event and banks the run counters.
    void LoadDag();
    void Ngame();
    void Rgame();
    /// The start control: starts the offered event, or the lift ride for ids 101 and 102.
    void Loadevents();
    /// Closes the panel and gives control back.
    void CloseTalk();
    /// Fills the panel for a help point (eventIndex is its help id).
    void Checkhelp();
    void Checknone(int n);
    /// Starts the host's comment on the event just left (0.7 s).
    virtual void EndGame();
    engine::Routine Resw();
    engine::Routine FadeOff();

    const engine::HandlerTable* handlers() const override;

private:
    static std::array<std::string, 21> MakeTitles();
    LevelDataTables& Tables() const;
    int CurrentArea() const;
    std::string StandardTitle(int titleIndex, int area) const;
    void SetTitle(const std::string& text);
    void SetLine(const std::string& text);
    void ShowStart(bool shown);
    void SetStartLabel(const std::string& label);
    /// The ride control of the lift (child 1 of the panel's child 0).
    engine::Object& RideControl() const;
    void BankRunCounters();
    int OfferedEvent() const;
    int OpenState(int area, int difficulty);
    void FillOffer(int area, int variant);
    void FillChallenge(int k);
    void RestartFader();
    void ShowAreaGroup(int area);
    void StartRide();
    void LiftHelp();

    // The end comment (host_comment.cpp).
    engine::Routine EndComment();
    void OpenHost(const std::vector<ObjectRef>& characters);
};
