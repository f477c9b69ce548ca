/*
 * Ties each shop window's component name to its class; the strings must match the names the
 * templates use.
 */
#include "windows/shop/ShopComponents.h"

#include "uikit/view/ViewRegistry.h"
#include "windows/shop/ShopSceneView.h"
#include "windows/shop/ShopView.h"
#include "windows/shop/StageGiftView.h"

void ShopComponents::RegisterAll() {
    ViewRegistry::Register<ShopSceneView>("ShopSceneView");
    ViewRegistry::Register<ShopView>("ShopView");
    ViewRegistry::Register<StageGiftView>("StageGiftView");
}
