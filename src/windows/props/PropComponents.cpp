#include "windows/props/PropComponents.h"

#include "uikit/view/ViewRegistry.h"
#include "windows/props/BackpackItemView.h"
#include "windows/props/BackpackView.h"
#include "windows/props/GetPropItem.h"
#include "windows/props/GetPropView.h"
#include "windows/props/UsePropView.h"

void PropComponents::RegisterAll() {
    ViewRegistry::Register<BackpackView>("BackpackView");
    ViewRegistry::Register<BackpackItemView>("BackpackItemView");
    ViewRegistry::Register<UsePropView>("UsePropView");
    ViewRegistry::Register<GetPropView>("GetPropView");
    ViewRegistry::Register<GetPropItem>("GetPropItem");
}
