#pragma once

// Outgoing interfaces: a source object answers IConnectionPointContainer and
// hands out one IConnectionPoint per event interface; a client advises its
// sink there and is called back through IDispatch::Invoke.

#include <com/unknown.h>

#include <vector>

constexpr HRESULT CONNECT_E_NOCONNECTION = static_cast<HRESULT>(0x80040200u);
constexpr HRESULT CONNECT_E_ADVISELIMIT = static_cast<HRESULT>(0x80040201u);
constexpr HRESULT CONNECT_E_CANNOTCONNECT = static_cast<HRESULT>(0x80040202u);

struct IConnectionPointContainer;
struct IEnumConnections;
struct IEnumConnectionPoints;

struct IConnectionPoint : IUnknown {
    virtual HRESULT GetConnectionInterface(IID* iid) = 0;
    virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) = 0;
    virtual HRESULT Advise(IUnknown* sink, DWORD* cookie) = 0;
    virtual HRESULT Unadvise(DWORD cookie) = 0;
    virtual HRESULT EnumConnections(IEnumConnections** connections) = 0;

protected:
    ~IConnectionPoint() = default;
};
COM_DECLARE_UUID(IConnectionPoint, "B196B286-BAB4-101A-B69C-00AA00341D07")

struct IConnectionPointContainer : IUnknown {
    virtual HRESULT EnumConnectionPoints(IEnumConnectionPoints** points) = 0;
    virtual HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) = 0;

protected:
    ~IConnectionPointContainer() = default;
};
COM_DECLARE_UUID(IConnectionPointContainer, "B196B284-BAB4-101A-B69C-00AA00341D07")

inline constexpr IID IID_IConnectionPoint = __uuidof(IConnectionPoint);
inline constexpr IID IID_IConnectionPointContainer = __uuidof(IConnectionPointContainer);

namespace com {

/// The sinks advised at one connection point. A cookie is the 1-based slot; a
/// freed slot serves the next advise. The array starts at 4 slots and doubles.
class SinkArray {
public:
    explicit SinkArray(const IID& eventInterface, size_t maxSlots = 1u << 16)
        : eventInterface_(eventInterface), maxSlots_(maxSlots)
    {
    }
    ~SinkArray();
    SinkArray(const SinkArray&) = delete;
    SinkArray& operator=(const SinkArray&) = delete;

    /// Keeps the sink's event interface (CONNECT_E_CANNOTCONNECT when it has none,
    /// CONNECT_E_ADVISELIMIT when the array cannot grow).
    HRESULT Advise(IUnknown* sink, DWORD* cookie);
    /// CONNECT_E_NOCONNECTION for a cookie not in use.
    HRESULT Unadvise(DWORD cookie);
    /// Calls `member` (no arguments) on every sink in the order of their slots; the
    /// result of the last call, S_OK without sinks.
    HRESULT InvokeEach(DISPID member);

    const IID& EventInterface() const { return eventInterface_; }

private:
    IID eventInterface_;
    size_t maxSlots_;
    std::vector<IUnknown*> slots_;
};

} // namespace com
