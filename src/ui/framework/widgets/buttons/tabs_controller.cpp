/*
 * Switches between tabs so that one at a time is current: its button glows and its view, if it has
 * one, is active. Clicks and `OnStarted` go through `SelectTab`, which drops bad and repeated
 * indexes before `InternalSelectTab` hides the old tab, shows the new one and tells the listener
 * of both.
 */
#include "ui/framework/widgets/buttons/tabs_controller.h"

#include "base/type.h"
#include "engine/scene/scene_object.h"

namespace UI {

void TabsController::TabConfig::Describe(base::Type<TabConfig>& type)
{
    type.Field("Id", &TabConfig::Id)
        .Field("TabButton", &TabConfig::TabButton)
        .OptionalField("TabButtonObject", &TabConfig::TabButtonObject)
        .OptionalField("TabView", &TabConfig::TabView);
}

void TabsController::Describe(base::Type<TabsController>& type)
{
    type.Base<Component>()
        .Field("Tabs", &TabsController::_Tabs)
        .OptionalField("TabButtonsGroup", &TabsController::_TabButtonsGroup)
        .Method("OnTabButtonClick", &TabsController::OnTabButtonClick);
}

void TabsController::Init(const Ref<ITabsControllerListener>& tabsListener, int defaultTab)
{
    _tabsListener = tabsListener;
    _defaultTab = defaultTab;
}

void TabsController::OnStarted()
{
    for (int i = 0; i < _Tabs.Count(); ++i)
        _Tabs[i].TabButton->Button()->Clicked.Add(this, [this, i] { SelectTab(i); });
    // With a default of 2 the listener hears that tab 0 became active, that it went to the
    // background, and that tab 2 became active. `Init` has to come before this for its default to
    // count.
    SelectTab(0);
    if (_defaultTab != 0)
        SelectTab(_defaultTab);
}

void TabsController::SelectTab(int index)
{
    if (IndexInRange(index) && index != _currentTabIndex)
        InternalSelectTab(index);
}

void TabsController::InternalSelectTab(int index)
{
    if (IndexInRange(_currentTabIndex)) {
        ShowTab(_currentTabIndex, false);
        if (_tabsListener)
            _tabsListener->OnTabEnterBackground(_currentTabIndex);
    }
    ShowTab(index, true);
    // Set between the two calls to the listener, so the index is already the new one when
    // `OnTabBecameActive` runs.
    _currentTabIndex = index;
    if (_tabsListener)
        _tabsListener->OnTabBecameActive(index);
}

void TabsController::ShowTab(int index, bool current)
{
    const TabConfig& tab = _Tabs[index];
    tab.TabButton->SetState(current ? ButtonState::GLOW : ButtonState::IDLE);
    if (tab.TabView)
        tab.TabView->SetActive(current);
}

void TabsController::ToggleTab(int index, bool active)
{
    // The current tab's button is left as it is.
    if (IndexInRange(index) && index != _currentTabIndex && _Tabs[index].TabButtonObject)
        _Tabs[index].TabButtonObject->SetActive(active);
}

void TabsController::ToggleTabsEnabled(bool enabled)
{
    if (_TabButtonsGroup)
        _TabButtonsGroup->SetActive(enabled);
}

}  // namespace UI
