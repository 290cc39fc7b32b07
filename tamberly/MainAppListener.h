#pragma once

namespace libtamberly {

/// How the application object tells the COM object that the editor's window closed.
class IMainAppListener {
public:
    virtual ~IMainAppListener() = default;
    virtual void OnClose() = 0;
};

} // namespace libtamberly
