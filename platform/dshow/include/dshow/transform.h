#pragma once

// A filter that changes samples in place between its input and its output:
// both pins carry the input's media type, and each received sample goes on
// downstream after Transform, on the upstream streaming thread.

#include <dshow/pin.h>

#include <memory>

class CTransInPlaceFilter;

class CTransInPlaceInputPin : public CBaseInputPin {
public:
    CTransInPlaceInputPin(LPCTSTR objectName, CTransInPlaceFilter* filter, HRESULT* result, LPCWSTR name);

    HRESULT CheckMediaType(const CMediaType* type) override;
    HRESULT SetMediaType(const CMediaType* type) override;
    HRESULT GetMediaType(int position, CMediaType* type) override;
    HRESULT Receive(IMediaSample* sample) override;
    HRESULT EndOfStream() override;
    HRESULT BeginFlush() override;
    HRESULT EndFlush() override;
    HRESULT NewSegment(REFERENCE_TIME start, REFERENCE_TIME stop, double rate) override;
    HRESULT BreakConnect() override;

private:
    CTransInPlaceFilter* m_pTIPFilter;
};

class CTransInPlaceOutputPin : public CBaseOutputPin {
public:
    CTransInPlaceOutputPin(LPCTSTR objectName, CTransInPlaceFilter* filter, HRESULT* result, LPCWSTR name);

    HRESULT CheckMediaType(const CMediaType* type) override;
    HRESULT SetMediaType(const CMediaType* type) override;
    /// Offers the input's type, once the input is connected.
    HRESULT GetMediaType(int position, CMediaType* type) override;
    /// Samples pass through from upstream; the output keeps no allocator of its own.
    HRESULT CompleteConnect(IPin* receivePin) override;
    HRESULT DecideBufferSize(IMemAllocator*, ALLOCATOR_PROPERTIES*) override { return S_OK; }
    HRESULT Active() override { return S_OK; }
    HRESULT Inactive() override { return S_OK; }
    /// Seeking is the upstream pin's.
    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override;

private:
    CTransInPlaceFilter* m_pTIPFilter;
};

class CTransInPlaceFilter : public CBaseFilter {
public:
    /// `modifiesData` false would let read-only samples through unchanged.
    CTransInPlaceFilter(LPCTSTR name, LPUNKNOWN outer, REFCLSID clsid, HRESULT* result, bool modifiesData = true);
    ~CTransInPlaceFilter() override;

    int GetPinCount() override { return 2; }
    CBasePin* GetPin(int index) override;

    /// S_OK accepts the type for the input.
    virtual HRESULT CheckInputType(const CMediaType* type) = 0;
    virtual HRESULT SetMediaType(PIN_DIRECTION, const CMediaType*) { return S_OK; }
    virtual HRESULT Transform(IMediaSample* sample) = 0;

    CTransInPlaceInputPin* InputPin() { return m_pInput.get(); }
    CTransInPlaceOutputPin* OutputPin() { return m_pOutput.get(); }

protected:
    CCritSec m_csFilter;
    CCritSec m_csReceive;
    bool m_bModifiesData;
    std::unique_ptr<CTransInPlaceInputPin> m_pInput;
    std::unique_ptr<CTransInPlaceOutputPin> m_pOutput;

    friend class CTransInPlaceInputPin;
    friend class CTransInPlaceOutputPin;
};
