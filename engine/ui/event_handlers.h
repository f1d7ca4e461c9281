#pragma once
// The interfaces a component mixes in to hear interface events. Each names the record it takes
// and how it is called, so that execute_event<H>() can deliver any of them.

#include "engine/ui/event_data.h"

namespace engine {

#define JOGTRAIL_UI_HANDLER(Name, Data, method)                            \
    class Name {                                                           \
    public:                                                                \
        using EventData = Data;                                            \
        static constexpr const char* kMethod = #method;                    \
        static void deliver(Name& h, Data& d) { h.method(d); }             \
        virtual void method(Data& data) = 0;                               \
                                                                           \
    protected:                                                             \
        ~Name() = default;                                                 \
    };

/// The pointer came over the object (or one of its children).
JOGTRAIL_UI_HANDLER(PointerEnterHandler, PointerEventData, on_pointer_enter)
/// The pointer left the object and its children.
JOGTRAIL_UI_HANDLER(PointerExitHandler, PointerEventData, on_pointer_exit)
JOGTRAIL_UI_HANDLER(PointerDownHandler, PointerEventData, on_pointer_down)
JOGTRAIL_UI_HANDLER(PointerUpHandler, PointerEventData, on_pointer_up)
/// Pressed and released over the same object.
JOGTRAIL_UI_HANDLER(PointerClickHandler, PointerEventData, on_pointer_click)
JOGTRAIL_UI_HANDLER(BeginDragHandler, PointerEventData, on_begin_drag)
JOGTRAIL_UI_HANDLER(DragHandler, PointerEventData, on_drag)
JOGTRAIL_UI_HANDLER(EndDragHandler, PointerEventData, on_end_drag)
/// The selected control was activated (keyboard, pad or dwell).
JOGTRAIL_UI_HANDLER(SubmitHandler, BaseEventData, on_submit)
JOGTRAIL_UI_HANDLER(SelectHandler, BaseEventData, on_select)
JOGTRAIL_UI_HANDLER(DeselectHandler, BaseEventData, on_deselect)

#undef JOGTRAIL_UI_HANDLER

}  // namespace engine
