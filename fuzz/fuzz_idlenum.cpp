// Arbitrary unit lists, factors and JSON documents through every IdleNum operation.
// Aborts when a result leaves normal form or breaks the arithmetic it stands for.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "core/num/IdleNum.h"
#include "engine/base/Debug.h"

using NQ::Core::Num::BaseNum;
using NQ::Core::Num::IdleNum;

namespace {

// Aborts in every build, where an assert would vanish under NDEBUG; the fuzzer records the abort
// as a crash.
void Check(bool ok) {
    if (!ok) std::abort();
}

// Appends to NumList directly, so powers may repeat, come in any order or be negative: the
// operators, not this helper, have to bring the list to normal form.
IdleNum Units(FuzzedDataProvider& in) {
    IdleNum n;
    const auto count = in.ConsumeIntegralInRange<int>(0, 24);
    for (int i = 0; i < count; ++i) {
        // Mostly plausible units, sometimes anything at all.
        if (in.ConsumeBool()) {
            n.NumList.emplace_back(in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>());
        } else {
            n.NumList.emplace_back(in.ConsumeIntegralInRange<int>(0, 1200), in.ConsumeIntegralInRange<int>(0, 120));
        }
    }
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TesselEngine::Debug::SetConsoleEnabled(false);
    FuzzedDataProvider in(data, size);
    const IdleNum a = Units(in);
    const IdleNum b = Units(in);
    const float f = in.ConsumeFloatingPoint<float>();
    const int n = in.ConsumeIntegral<int>();
    const auto big = in.ConsumeIntegral<std::int64_t>();

    // Sums held at the highest power are not exact; leave those out of the arithmetic checks.
    const auto nearTop = [](const IdleNum& x) {
        // The front of a raw list says nothing about its highest power; adding an empty number
        // gives the same value in normal form first.
        const IdleNum normal = x + IdleNum();
        return !normal.NumList.empty() && normal.NumList.front().type >= IdleNum::MaxType - 8;
    };
    const bool exact = !nearTop(a) && !nearTop(b);

    const IdleNum sum = a + b;
    Check(IdleNum::IsNormal(sum.NumList));
    // This also demands that negative units never count as a negative value, or the sum would drop
    // below the other operand.
    if (exact) Check(sum >= a && sum >= b);
    Check(IdleNum::Compare(a, b) == -IdleNum::Compare(b, a));
    if (a >= b) {
        const IdleNum diff = a - b;
        Check(IdleNum::IsNormal(diff.NumList));
        if (exact) Check(diff + b == a);
    } else {
        // A smaller number minus a larger one must end as the empty list, not as a negative value.
        Check((a - b).NumList.empty());
    }
    Check(IdleNum::IsNormal((a * n).NumList));
    Check(IdleNum::IsNormal((a * f).NumList));
    // n may be 0 or negative, so even a division by zero has to return a normal list.
    Check(IdleNum::IsNormal((a / n).NumList));
    Check(IdleNum::IsNormal((a + big).NumList));
    // The remainder keeps the sign of n, so the power runs from -199 to 199: n = -450 gives -50.
    Check(IdleNum::IsNormal(IdleNum(f, n % 200).NumList));
    // The second half accepts a subtraction that hands a back unchanged, since a itself need not
    // be in normal form.
    Check(IdleNum::IsNormal((a - BaseNum(n, n % 200)).NumList) || (a - BaseNum(n, n % 200)) == a);
    (void)a.ToString();
    (void)sum.ToString();

    // FuzzedDataProvider takes the numbers above from the end of the input, so the JSON text lies
    // at its front.
    const std::string text = in.ConsumeRemainingBytesAsString();
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_discarded()) {
        IdleNum parsed;
        (void)IdleNumFromJson(doc, parsed);
        (void)(parsed + a).ToString();
    }
    return 0;
}
