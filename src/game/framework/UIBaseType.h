#pragma once

// The layer a screen opens in; it decides the sorting order band.
enum class UIBaseType : int { Ingame = 0, Page = 1, Popup = 2, Top = 3 };

// Which HUD parts a screen works with (UIBase::HUDType).
enum class UIHUDType : int { None = 0, All = 1, OnlyBottom = 2, OnlyTop = 3, OnlyQuest = 4, OnlyLeft = 5 };
