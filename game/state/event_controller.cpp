#include "game/state/event_controller.h"

#include "game/state/time_text.h"

const std::array<std::string, 100> EventController::hundredthsTexts = TimeText::TwoDigitTable();
const std::array<std::string, 100> EventController::twoDigitTexts = TimeText::TwoDigitTable();

void EventController::on_create() {}
void EventController::frame_step() {}

void EventController::Starttimer() { countdownRunning = true; }
void EventController::Setmovement() {}
void EventController::TalkOn() {}
void EventController::TalkOff() {}
void EventController::AnimP() {}
void EventController::LapDone() { lapDone = true; }
void EventController::UnpauseTimeB() { paused = false; }

void EventController::AnimSet() {}
void EventController::Startevent() {}
void EventController::Opentimer() {}
void EventController::Downtimer() {}
void EventController::AnimRound() {}
void EventController::Pausedt() {}
void EventController::UnpauseTime() {}
void EventController::Eventended() {}
void EventController::FaderOff() {}
engine::Routine EventController::OpEnd() { co_return; }
engine::Routine EventController::Eend() { co_return; }
engine::Routine EventController::EndSupporter() { co_return; }
engine::Routine EventController::Waitend() { co_return; }
engine::Routine EventController::Waits() { co_return; }
engine::Routine EventController::Resw() { co_return; }
engine::Routine EventController::Rsetpos() { co_return; }
engine::Routine EventController::EndGame() { co_return; }
engine::Routine EventController::EnableCombinerLater() { co_return; }
void EventController::Exitevent() {}
engine::Routine EventController::Exitevlv() { co_return; }
void EventController::Restartevent() {}
engine::Routine EventController::Restartlv() { co_return; }
void EventController::NextGame() {}
engine::Routine EventController::Nextlv() { co_return; }

const engine::HandlerTable* EventController::handlers() const {
    static const auto table = engine::HandlerTable()
                                  .add("Starttimer", &EventController::Starttimer)
                                  .add("LapDone", &EventController::LapDone)
                                  .add("UnpauseTimeB", &EventController::UnpauseTimeB);
    return &table;
}
