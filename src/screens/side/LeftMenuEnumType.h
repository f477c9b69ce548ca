#pragma once
// The boosts of the left menu, as its tip window names them.
enum class LeftMenuEnumType : int { DoubleProfits = 0, AutoClean = 1, AutoCollect = 2 };
