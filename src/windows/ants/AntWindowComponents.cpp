/*
 * Ties each view class of the ant windows to the string ViewRegistry knows it by, in one call to
 * RegisterAll.
 */
#include "windows/ants/AntWindowComponents.h"

#include "uikit/view/ViewRegistry.h"
#include "windows/ants/AntDistributionView.h"
#include "windows/ants/AntsSynthesisView.h"
#include "windows/ants/MergeAntView.h"
#include "windows/ants/PayBlackAntView.h"
#include "windows/ants/ProAntPayView.h"
#include "windows/ants/UnlockMergeAntView.h"

void AntWindowComponents::RegisterAll() {
    ViewRegistry::Register<MergeAntView>("MergeAntView");
    ViewRegistry::Register<UnlockMergeAntView>("UnlockMergeAntView");
    ViewRegistry::Register<ProAntPayView>("ProAntPayView");
    ViewRegistry::Register<PayBlackAntView>("PayBlackAntView");
    ViewRegistry::Register<AntDistributionView>("AntDistributionView");
    // The name here is the class's own, while its prefab is called SynthesisView.
    ViewRegistry::Register<AntsSynthesisView>("AntsSynthesisView");
}
