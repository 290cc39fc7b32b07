#pragma once

// A source filter whose output pins each push samples from a worker thread
// of their own.

#include <dshow/pin.h>

#include <vector>

class CSourceStream;

/// The pins are the filter's: those still registered when the filter goes
/// are deleted with it.
class CSource : public CBaseFilter {
public:
    CSource(LPCTSTR name, LPUNKNOWN outer, CLSID clsid, HRESULT* result);
    CSource(LPCTSTR name, LPUNKNOWN outer, CLSID clsid);
    ~CSource() override;

    int GetPinCount() override;
    CBasePin* GetPin(int index) override;
    HRESULT FindPin(LPCWSTR id, IPin** pin) override;

    /// Called by each stream's constructor and destructor.
    HRESULT AddPin(CSourceStream* stream);
    HRESULT RemovePin(CSourceStream* stream);

    CCritSec* pStateLock() { return &m_cStateLock; }

protected:
    CCritSec m_cStateLock;
    std::vector<CSourceStream*> m_paStreams;
};

/// An output pin with a worker thread. Active starts the thread and its buffer
/// loop (get a sample, FillBuffer, deliver) and Inactive stops it: Inactive
/// returns only after the thread has left the loop and ended. FillBuffer
/// returning S_FALSE ends the stream; a failure ends it and reports
/// EC_ERRORABORT.
class CSourceStream : public CAMThread, public CBaseOutputPin {
public:
    enum Command { CMD_INIT, CMD_PAUSE, CMD_RUN, CMD_STOP, CMD_EXIT };

    CSourceStream(LPCTSTR objectName, HRESULT* result, CSource* filter, LPCWSTR name);
    ~CSourceStream() override;

    virtual HRESULT FillBuffer(IMediaSample* sample) = 0;
    HRESULT Active() override;
    HRESULT Inactive() override;
    HRESULT CheckMediaType(const CMediaType* type) override;
    HRESULT GetMediaType(int position, CMediaType* type) override;
    /// The one type of pins that offer one; VFW_S_NO_MORE_ITEMS here.
    virtual HRESULT GetMediaType(CMediaType* type);
    HRESULT QueryId(LPWSTR* id) override;

    // The worker's commands; the pin's own Run(REFERENCE_TIME) stays callable.
    using CBaseOutputPin::Run;
    HRESULT Init() { return CallWorker(CMD_INIT); }
    HRESULT Exit() { return CallWorker(CMD_EXIT); }
    HRESULT Run() { return CallWorker(CMD_RUN); }
    HRESULT Pause() { return CallWorker(CMD_PAUSE); }
    HRESULT Stop() { return CallWorker(CMD_STOP); }

protected:
    DWORD ThreadProc() override;
    virtual HRESULT DoBufferProcessingLoop();
    virtual HRESULT OnThreadCreate() { return S_OK; }
    virtual HRESULT OnThreadDestroy() { return S_OK; }
    virtual HRESULT OnThreadStartPlay() { return S_OK; }
    Command GetRequest() { return static_cast<Command>(CAMThread::GetRequest()); }
    BOOL CheckRequest(Command* command);

    CSource* m_pFilter;
};
