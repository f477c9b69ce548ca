#pragma once
// Mode of the hire button as the player record keeps it. In the save file this is the
// type nested in the main view ("MainView+HireType"); the view aliases it.
enum class MainViewHireType : int { Price = 0, Ad = 1 };
