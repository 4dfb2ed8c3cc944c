#pragma once

// A settings asset that has work to do once it has been read (build indexes, load tables, ...).
class ILoader {
public:
    virtual ~ILoader() = default;
    virtual void Load() = 0;
};
