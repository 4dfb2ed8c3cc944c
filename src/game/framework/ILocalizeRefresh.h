#pragma once

// Something that redraws its texts when the language changes; registered with UISystem.
class ILocalizeRefresh {
public:
    virtual ~ILocalizeRefresh() = default;
    virtual void RefreshText() = 0;
};
