#pragma once

#include <libpresentation/ISlidesModified.h>

#include <set>

namespace libpresentation {

class CSlidesModified : public ISlidesModified {
public:
    bool IsModified(unsigned int kind) const override;
    bool IsOnlyModified(unsigned int kind) const override;
    void SetModified(bool modified, unsigned int kind) override;

private:
    std::set<unsigned int> kinds_;
};

} // namespace libpresentation
