/*
 * Records pointer events as text that a test can compare. Each handler passes a short word to Add,
 * which joins it to the object's name and appends it to the list that log points to. Probes
 * sharing one list produce a single sequence, so the order of events between objects can be
 * checked as well.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/IEventSystemHandler.h"
#include "engine/ui/PointerEventData.h"

#include <string>
#include <vector>

// Logs every pointer event its object receives as "<object>:<event>".
class EventProbe : public eng::Behaviour,
                   public eng::IPointerDownHandler,
                   public eng::IPointerUpHandler,
                   public eng::IPointerClickHandler,
                   public eng::IPointerEnterHandler,
                   public eng::IPointerExitHandler,
                   public eng::IInitializePotentialDragHandler,
                   public eng::IBeginDragHandler,
                   public eng::IDragHandler,
                   public eng::IEndDragHandler,
                   public eng::IScrollHandler {
public:
    // Borrowed, not owned: the test sets it after adding the component. While it is null, events
    // are still handled but leave no entry.
    std::vector<std::string>* log = nullptr;

    void OnPointerDown(eng::PointerEventData&) override { Add("down"); }
    void OnPointerUp(eng::PointerEventData&) override { Add("up"); }
    void OnPointerClick(eng::PointerEventData&) override { Add("click"); }
    void OnPointerEnter(eng::PointerEventData&) override { Add("enter"); }
    void OnPointerExit(eng::PointerEventData&) override { Add("exit"); }
    // Comes with the press, before any movement, so a plain tap logs it too.
    void OnInitializePotentialDrag(eng::PointerEventData&) override { Add("init"); }
    void OnBeginDrag(eng::PointerEventData&) override { Add("begin"); }
    void OnDrag(eng::PointerEventData&) override { Add("drag"); }
    void OnEndDrag(eng::PointerEventData&) override { Add("end"); }
    void OnScroll(eng::PointerEventData&) override { Add("scroll"); }

private:
    void Add(const char* what) {
        if (log != nullptr) {
            log->push_back(Name() + ":" + what);
        }
    }
};
