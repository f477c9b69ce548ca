#pragma once
// The tutorial: guided steps of the tutorial table (GuideData). A step opens the tutorial view
// (screens/guide/GuideView) as a mask over the screen, lifts chosen UI elements (own canvases above
// the mask) or scene objects (render layer 17, drawn by the child "Camera" over the mask),
// points a finger at the thing to press and waits for the press, a tap or a set time; then the
// step is recorded as done in UserInfo and the row's next step may follow.
//
// Positive ids are the main line, grouped in chapters (UserInfo.GuideValue): only the steps of
// the chapter reached run, and the tutorial is over once the chapter reaches 1000. Negative ids
// are discrete steps that run once whenever their hook fires. Nothing starts by itself: hooks
// all over the game call StartGuide, the rows chain by NextGuideId, and each enable restarts the
// saved chapter (the resume rule) and starts the hire hint.
//
// One step at a time: a discrete request while a step is waiting or open is dropped. A main-line
// request made while a step runs, or before its chapter is reached, is kept and asked again once
// no step runs and its chapter has come (a hook such as "room 1 has opened" fires only once).
//
// The run-wide switch: the tutorial runs only while IsTutorialOn(). It is off until the program
// turns it on at start (unless --no-tutorial); tests that exercise the tutorial turn it on
// themselves. While it is off, requests are only recorded (startedGuides, skippedGuides).
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/app/SingletonOfMono.h"
#include "core/bus/IBindable.h"
#include "core/bus/MessageHandlerTable.h"
#include "data/tables/GuideBaseInfos.h"
#include "engine/object/ObjectRef.h"
#include "engine/routine/Routine.h"

namespace TesselEngine {
class Camera;
class EventTrigger;
class GameObject;
class PointerEventData;
}  // namespace TesselEngine
namespace Nq::Game::Data {
class UserInfo;
}
class GuideClick;

// The first step of each chapter and of the discrete chains.
struct GuideDefine {
    static constexpr int Playing = 1;
    static constexpr int HouseDig = 11;
    static constexpr int SpeedUp = 21;
    static constexpr int HouseEngage = 31;
    static constexpr int HouseUpgrade = 41;
    static constexpr int Publicity = 51;
    static constexpr int Cleaning = 61;
    static constexpr int Garden = 71;
    static constexpr int CustomerUpgrade = 81;
    static constexpr int MapBranch = 91;
    static constexpr int Hire = -1;
    static constexpr int HouserResearch = -51;
    static constexpr int SuperAnt = -101;
    static constexpr int MergeAnt = -151;
    static constexpr int WaiterAnt = -202;
};

class GuideManager : public SingletonOfMono<GuideManager> {
public:
    using GuideBaseInfo = Nq::Game::Data::GuideBaseInfo;

    class BindProcesser : public IBindable {
    public:
        explicit BindProcesser(GuideManager* owner) : m_owner(owner) {}
        bool isBindValid() override { return m_owner != nullptr; }
        const MessageHandlerTable& GetMessageHandlers() const override;
        void ReceiveMessageGuideMessageShoeOverMsg(Message& msg);
        GuideManager* m_owner = nullptr;
    };

    // The run-wide switch (off until turned on; see the top of this file).
    static void SetTutorialOn(bool on);
    static bool IsTutorialOn();

    GuideManager();
    ~GuideManager() override;

    // Requests a main-line step (a negative id goes to StartDiscreteGuide); forwardAction runs
    // once the step's delay has passed.
    void StartGuide(int guideId, std::function<void()> forwardAction);
    // Requests a discrete step; true when its wait has started.
    bool StartDiscreteGuide(int guideId, std::function<void()> forwardAction);
    // Ends the current step as if completed, when it is guideId and a step is running.
    void SkipGuide(int guideId);
    // Ends the current step: hooks off, -1004, progress into UserInfo, then the next step.
    void GuideComplete();
    // The pointer-click entry of the pressed UI element: counts one press.
    void PointClick(TesselEngine::PointerEventData& data);

    // A step is waiting to open or is open.
    bool isGuiding = false;
    // The copy of the open step's row (null while none is open).
    std::shared_ptr<GuideBaseInfo> curGuideBaseInfo;
    // The objects the open step lifted, and the render layer each lifted scene object had.
    std::vector<TesselEngine::ObjectRef<TesselEngine::GameObject>> highLightList;
    std::vector<std::pair<TesselEngine::ObjectRef<TesselEngine::GameObject>, int>> tempLayerDic;
    // The pressed UI element already had a pointer-event component before the step.
    bool isEventTrigger = false;
    TesselEngine::ObjectRef<GuideClick> guideClick;
    TesselEngine::ObjectRef<TesselEngine::Camera> camera_Guide;
    TesselEngine::ObjectRef<TesselEngine::GameObject> go_Finger;

    // Steps that open while a window is up (no wait for the centre windows to close).
    const std::vector<int> ingoreViewList{12, 13, 45, 46, 71, 74, 75, 76, 77, -52, -53, -153, -154, -155, -156, -157, 83};
    // Steps that do not wait for the pop-up queue.
    const std::vector<int> ingorePopList{71, 77};
    // Chapters the generic resume rule does not restart.
    const std::vector<int> specialGuideList{1, 21, 41, 51, 61};

    // The requests heard this run, newest last (at most kRequestRecord of each), tutorial on or off.
    static constexpr size_t kRequestRecord = 64;
    std::vector<int> startedGuides;
    std::vector<int> skippedGuides;

    // How long a step of the Main tab waits for that tab and its target after asking for it.
    static constexpr float kMainTabWait = 3.0f;
    // The sorting order lifted UI elements are drawn and hit at, above the tutorial view's mask.
    static constexpr int kLiftOrder = 1000;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void OpenGuide(const GuideBaseInfo& row);
    void FailOpen(TesselEngine::GameObject* view, const std::string& warning, int guideId);
    void HookTarget(TesselEngine::GameObject* target);
    // Closes an open step whose target no longer exists, without recording it.
    void DropOpenStep();
    void LiftHighlights();
    void RestoreHighlights();
    void Resume();
    // Asks the oldest kept request whose chapter has come, when no step runs.
    void AskKeptGuide();
    bool RoomReadyForEngage() const;
    void Post(int what, int arg1, std::any obj);
    void Remember(std::vector<int>& list, int id);

    TesselEngine::Routine StartGuideDelay_IE(GuideBaseInfo row, std::function<void()> forwardAction);
    TesselEngine::Routine DelayGuide_IE(float seconds);
    TesselEngine::Routine DiscreteGuide1_IE();

    std::shared_ptr<Nq::Game::Data::UserInfo> FetchUserInfo();
    void SaveUserInfo();

    std::shared_ptr<Nq::Game::Data::UserInfo> userInfo;
    // Main-line requests that could not start yet, oldest first.
    std::vector<int> m_keptGuides;
    std::shared_ptr<BindProcesser> m_BindProcesser;
    int m_BindID = 0;
    TesselEngine::ObjectRef<TesselEngine::GameObject> m_target;       // the open step's ClickPath object
    bool m_targetHooked = false;                                       // the open step has one
    TesselEngine::ObjectRef<TesselEngine::EventTrigger> m_trigger;    // its pointer-event component
    int m_triggerEntry = 0;                                            // the entry the step appended
    // What a lift did to a UI element: the canvas and raycaster it added, or the sorting of the
    // canvas the element already had, to be put back.
    struct UiLift {
        TesselEngine::ObjectRef<TesselEngine::GameObject> go;
        bool addedCanvas = false, addedRaycaster = false;
        bool overrideSorting = false;
        int sortingOrder = 0;
    };
    std::vector<UiLift> m_uiLifts;
};
