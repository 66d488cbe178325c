#pragma once

#include "ui/framework/widgets/buttons/button_base_controller.h"

namespace UI {

/// Hears the tabs of a `TabsController` change.
class ITabsControllerListener {
public:
    virtual ~ITabsControllerListener() = default;
    virtual void OnTabBecameActive(int index) = 0;
    virtual void OnTabEnterBackground(int index) {}
};

/// Switches a row of tab buttons and their views. The template hides all views but the first.
class TabsController : public Component {
public:
    struct TabConfig {
        static void Describe(base::Type<TabConfig>& type);

        /// Only a note for whoever reads the template.
        std::string Id;
        Ref<ButtonBaseController> TabButton;
        /// What `ToggleTab` hides.
        Ref<SceneObject> TabButtonObject;
        Ref<SceneObject> TabView;
    };

    static void Describe(base::Type<TabsController>& type);

    /// Call it before the first frame. The listener then hears of tab 0, and only after that of another default.
    void Init(const Ref<ITabsControllerListener>& tabsListener, int defaultTab = 0);
    void SelectTab(int index);
    void OnTabButtonClick(int index) { SelectTab(index); }
    /// -1 before the first frame.
    int CurrentTab() const { return _currentTabIndex; }

    /// Shows or hides a tab's button, unless it is the current one.
    void ToggleTab(int index, bool active);
    void ToggleTabsEnabled(bool enabled);

private:
    void OnStarted() override;

    bool IndexInRange(int index) const { return _Tabs.HasIndex(index); }
    void InternalSelectTab(int index);
    void ShowTab(int index, bool current);

    List<TabConfig> _Tabs;
    Ref<SceneObject> _TabButtonsGroup;
    Ref<ITabsControllerListener> _tabsListener;
    int _currentTabIndex = -1;
    int _defaultTab = 0;
};

}  // namespace UI

using UI::ITabsControllerListener;
using UI::TabsController;
