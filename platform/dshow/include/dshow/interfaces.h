/*
 * Declares the COM interfaces, structures and constants through which filters, pins, the graph and
 * its callers talk to each other. The graph holds filters, filters expose pins, and an output pin
 * passes samples from an allocator to the input pin it is connected to. A reference clock gives
 * the common time, while control, event and seeking interfaces let a caller steer the graph and
 * hear from it. Apart from a few that return plain numbers, the methods return an HRESULT and hand
 * results back through pointers. The order of the virtual methods is part of each interface, so
 * callers and implementers must be built against the same order.
 */
#pragma once

// The DirectShow interfaces the system's filters, players and recorder use,
// with the members they call (and those the graph needs between filters).

#include <com/moniker.h>
#include <com/unknown.h>
#include <dshow/types.h>

// Pins, filters and graphs refer to each other in a circle, so the names are declared before the
// definitions; pointers need no more than that.
struct IPin;
struct IBaseFilter;
struct IFilterGraph;
struct IReferenceClock;
struct IMediaSample;
struct IMemAllocator;
struct IEnumPins;
struct IEnumMediaTypes;
struct IEnumFilters;

enum PIN_DIRECTION { PINDIR_INPUT = 0, PINDIR_OUTPUT = 1 };
// The numeric values matter, because IMediaControl::GetState hands the state back as a plain LONG.
enum FILTER_STATE { State_Stopped = 0, State_Paused = 1, State_Running = 2 };
using OAFilterState = LONG;
using OAHWND = LONG_PTR;
using OAEVENT = LONG_PTR;
using HSEMAPHORE = HANDLE;

// The length includes the NUL, so a name has room for 127 characters.
constexpr int MAX_PIN_NAME = 128;
constexpr int MAX_FILTER_NAME = 128;

struct PIN_INFO {
    // Release this pointer after QueryPinInfo when it is not null, or the filter stays alive.
    IBaseFilter* pFilter; // with a reference for the caller
    PIN_DIRECTION dir;
    WCHAR achName[MAX_PIN_NAME];
};

struct FILTER_INFO {
    WCHAR achName[MAX_FILTER_NAME];
    // Null while the filter is in no graph, so test it before calling Release.
    IFilterGraph* pGraph; // with a reference for the caller
};

// What two pins agree on for their buffers: how many, the usable bytes in each, the alignment, and
// the bytes reserved in front of each buffer. The prefix is not part of cbBuffer. An alignment of
// 1 means no constraint; 0 is not a power of two.
struct ALLOCATOR_PROPERTIES {
    LONG cBuffers;
    LONG cbBuffer;
    LONG cbAlign;
    LONG cbPrefix;
};

// One end of a connection. The graph asks the output pin to connect, and that pin offers a type to
// the other through ReceiveConnection. Samples travel separately, through IMemInputPin; the stream
// calls here carry the end of the stream, flushes and segments in the same downstream direction.
struct IPin : IUnknown {
    // The type may be null or partly filled, which leaves the pins to settle the rest between
    // them.
    virtual HRESULT Connect(IPin* receivePin, const AM_MEDIA_TYPE* type) = 0;
    virtual HRESULT ReceiveConnection(IPin* connector, const AM_MEDIA_TYPE* type) = 0;
    // Breaks this pin's side alone; the peer needs its own call, otherwise it still believes it is
    // connected.
    virtual HRESULT Disconnect() = 0;
    // The pin comes back with a reference that the caller releases.
    virtual HRESULT ConnectedTo(IPin** pin) = 0;
    // Fills the caller's structure with a copy, whose format block the caller has to free.
    virtual HRESULT ConnectionMediaType(AM_MEDIA_TYPE* type) = 0;
    virtual HRESULT QueryPinInfo(PIN_INFO* info) = 0;
    virtual HRESULT QueryDirection(PIN_DIRECTION* direction) = 0;
    // The string comes from CoTaskMemAlloc and is freed by the caller. IBaseFilter::FindPin takes
    // the same identifier back.
    virtual HRESULT QueryId(LPWSTR* id) = 0;
    // Refusal is S_FALSE, which SUCCEEDED accepts as well, so compare with S_OK.
    virtual HRESULT QueryAccept(const AM_MEDIA_TYPE* type) = 0;
    virtual HRESULT EnumMediaTypes(IEnumMediaTypes** types) = 0;
    virtual HRESULT QueryInternalConnections(IPin** pins, ULONG* count) = 0;
    // Belongs in sequence with the samples: it follows the last one, and no more are sent until a
    // flush or a restart.
    virtual HRESULT EndOfStream() = 0;
    // Comes in from outside the streaming thread, which may be blocked in Receive at that moment.
    // The pin refuses samples from here until EndFlush, so that waiting threads can get out and
    // old data is dropped.
    virtual HRESULT BeginFlush() = 0;
    virtual HRESULT EndFlush() = 0;
    // Announces the range and rate for the samples that follow, so it has to precede them.
    virtual HRESULT NewSegment(REFERENCE_TIME start, REFERENCE_TIME stop, double rate) = 0;

protected:
    // The destructor is protected and not virtual, so deleting through an interface pointer does
    // not compile; references are given up with Release. The interfaces below follow the same
    // rule.
    ~IPin() = default;
};

struct IEnumPins : IUnknown {
    // Returns S_FALSE when fewer than `count` were left, with the number in `fetched`. A caller
    // that asks for more than one needs `fetched` to know how many pointers it must release.
    virtual HRESULT Next(ULONG count, IPin** pins, ULONG* fetched) = 0;
    virtual HRESULT Skip(ULONG count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumPins** copy) = 0;

protected:
    ~IEnumPins() = default;
};

struct IEnumMediaTypes : IUnknown {
    /// Each type and its format block come from CoTaskMemAlloc (DeleteMediaType frees both).
    virtual HRESULT Next(ULONG count, AM_MEDIA_TYPE** types, ULONG* fetched) = 0;
    virtual HRESULT Skip(ULONG count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumMediaTypes** copy) = 0;

protected:
    ~IEnumMediaTypes() = default;
};

struct IPersist : IUnknown {
    virtual HRESULT GetClassID(CLSID* clsid) = 0;

protected:
    ~IPersist() = default;
};

// The states are ordered stopped, paused, running, and a filter prepares its data while paused. In
// the running state, stream time is clock time less `start`: with a start of 10000000 and a clock
// at 15000000 it is 5000000, half a second in 100-ns units.
struct IMediaFilter : IPersist {
    virtual HRESULT Stop() = 0;
    virtual HRESULT Pause() = 0;
    /// `start` is the reference time that stream time 0 stands for.
    virtual HRESULT Run(REFERENCE_TIME start) = 0;
    // Waits up to `timeout` milliseconds for a pending change. A success code other than S_OK can
    // mean that the change is still under way.
    virtual HRESULT GetState(DWORD timeout, FILTER_STATE* state) = 0;
    // Null is allowed and means running without a clock, so samples are not held back for their
    // time.
    virtual HRESULT SetSyncSource(IReferenceClock* clock) = 0;
    virtual HRESULT GetSyncSource(IReferenceClock** clock) = 0;

protected:
    ~IMediaFilter() = default;
};

struct IBaseFilter : IMediaFilter {
    virtual HRESULT EnumPins(IEnumPins** pins) = 0;
    virtual HRESULT FindPin(LPCWSTR id, IPin** pin) = 0;
    virtual HRESULT QueryFilterInfo(FILTER_INFO* info) = 0;
    // A null graph tells the filter that it is leaving. The filter keeps the graph without a
    // reference, since the graph already holds the filter and two counted pointers would keep both
    // alive for good.
    virtual HRESULT JoinFilterGraph(IFilterGraph* graph, LPCWSTR name) = 0;
    virtual HRESULT QueryVendorInfo(LPWSTR* info) = 0;

protected:
    ~IBaseFilter() = default;
};

struct IEnumFilters : IUnknown {
    virtual HRESULT Next(ULONG count, IBaseFilter** filters, ULONG* fetched) = 0;
    virtual HRESULT Skip(ULONG count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumFilters** copy) = 0;

protected:
    ~IEnumFilters() = default;
};

// The time source that the filters of a graph share. Times are in 100-ns units and do not run
// backwards; differences between them carry the meaning, not the absolute value.
struct IReferenceClock : IUnknown {
    virtual HRESULT GetTime(REFERENCE_TIME* time) = 0;
    /// Sets `event` (an event handle) once the clock reaches base + offset.
    virtual HRESULT AdviseTime(REFERENCE_TIME base, REFERENCE_TIME offset, HANDLE event, DWORD_PTR* cookie) = 0;
    // Releases the semaphore once per period, so a slow waiter finds the missed ticks as a count,
    // where an event would merge them.
    virtual HRESULT AdvisePeriodic(REFERENCE_TIME start, REFERENCE_TIME period, HSEMAPHORE semaphore,
                                   DWORD_PTR* cookie) = 0;
    // Cancels a request by its cookie. A one-time request that has already fired needs no
    // cancelling, a periodic one goes on until this call.
    virtual HRESULT Unadvise(DWORD_PTR cookie) = 0;

protected:
    ~IReferenceClock() = default;
};

// One buffer of data with its times and flags. The yes-or-no questions answer S_OK or S_FALSE, and
// both pass SUCCEEDED, so compare with S_OK.
struct IMediaSample : IUnknown {
    virtual HRESULT GetPointer(BYTE** buffer) = 0;
    // The capacity of the buffer, returned directly as a number; GetActualDataLength tells how
    // much of it is filled.
    virtual LONG GetSize() = 0;
    virtual HRESULT GetTime(REFERENCE_TIME* start, REFERENCE_TIME* stop) = 0;
    /// Null `start` clears the times.
    virtual HRESULT SetTime(REFERENCE_TIME* start, REFERENCE_TIME* stop) = 0;
    virtual HRESULT IsSyncPoint() = 0;
    virtual HRESULT SetSyncPoint(BOOL sync) = 0;
    virtual HRESULT IsPreroll() = 0;
    virtual HRESULT SetPreroll(BOOL preroll) = 0;
    virtual LONG GetActualDataLength() = 0;
    /// VFW_E_BUFFER_OVERFLOW for a length beyond the buffer.
    virtual HRESULT SetActualDataLength(LONG length) = 0;
    /// S_FALSE with null when the type did not change since the last sample.
    virtual HRESULT GetMediaType(AM_MEDIA_TYPE** type) = 0;
    virtual HRESULT SetMediaType(AM_MEDIA_TYPE* type) = 0;
    virtual HRESULT IsDiscontinuity() = 0;
    virtual HRESULT SetDiscontinuity(BOOL discontinuity) = 0;
    // Media times count units of the stream, such as pictures or samples, and are separate from
    // the stream times of GetTime.
    virtual HRESULT GetMediaTime(LONGLONG* start, LONGLONG* stop) = 0;
    virtual HRESULT SetMediaTime(LONGLONG* start, LONGLONG* stop) = 0;

protected:
    ~IMediaSample() = default;
};

// The flags are single bits and can be combined: 0x111 is a splice point (0x01) with a valid start
// (0x10) and a valid stop (0x100).
constexpr DWORD AM_SAMPLE_SPLICEPOINT = 0x01;
constexpr DWORD AM_SAMPLE_PREROLL = 0x02;
constexpr DWORD AM_SAMPLE_DATADISCONTINUITY = 0x04;
constexpr DWORD AM_SAMPLE_TYPECHANGED = 0x08;
constexpr DWORD AM_SAMPLE_TIMEVALID = 0x10;
constexpr DWORD AM_SAMPLE_STOPVALID = 0x100;

struct AM_SAMPLE2_PROPERTIES {
    DWORD cbData;
    DWORD dwTypeSpecificFlags;
    DWORD dwSampleFlags;
    LONG lActual;
    // Meaningful when dwSampleFlags has AM_SAMPLE_TIMEVALID; tStop depends on AM_SAMPLE_STOPVALID
    // in the same way.
    REFERENCE_TIME tStart;
    REFERENCE_TIME tStop;
    DWORD dwStreamId;
    AM_MEDIA_TYPE* pMediaType;
    BYTE* pbBuffer;
    LONG cbBuffer;
};

// Hands out a fixed set of samples. The order is SetProperties, Commit, then GetBuffer for each
// sample, and Decommit at the end. Since GetBuffer waits while all samples are out, a consumer
// that holds on to samples slows the producer down.
struct IMemAllocator : IUnknown {
    // The allocator may settle on other values than requested, so check `actual` before relying on
    // the size or the count.
    virtual HRESULT SetProperties(ALLOCATOR_PROPERTIES* request, ALLOCATOR_PROPERTIES* actual) = 0;
    virtual HRESULT GetProperties(ALLOCATOR_PROPERTIES* properties) = 0;
    virtual HRESULT Commit() = 0;
    /// Wakes every GetBuffer that waits; they fail with VFW_E_NOT_COMMITTED.
    virtual HRESULT Decommit() = 0;
    /// Waits for a free sample (AM_GBF_NOWAIT: VFW_E_TIMEOUT instead).
    virtual HRESULT GetBuffer(IMediaSample** sample, REFERENCE_TIME* start, REFERENCE_TIME* stop, DWORD flags) = 0;
    // Called by the sample when its last reference goes; a user of the sample calls Release on it
    // instead.
    virtual HRESULT ReleaseBuffer(IMediaSample* sample) = 0;

protected:
    ~IMemAllocator() = default;
};
constexpr DWORD AM_GBF_NOWAIT = 4;

// The data side of an input pin. While connecting, the output pin asks for requirements and an
// allocator, decides which one to use and reports it with NotifyAllocator; after that samples
// arrive through Receive.
struct IMemInputPin : IUnknown {
    virtual HRESULT GetAllocator(IMemAllocator** allocator) = 0;
    // With `readOnly` set the receiver must not change the samples, because others may be reading
    // the same buffers.
    virtual HRESULT NotifyAllocator(IMemAllocator* allocator, BOOL readOnly) = 0;
    virtual HRESULT GetAllocatorRequirements(ALLOCATOR_PROPERTIES* properties) = 0;
    // The sample belongs to the caller; a pin that keeps it beyond the call takes its own
    // reference. Any result other than S_OK tells the sender to stop, including S_FALSE.
    virtual HRESULT Receive(IMediaSample* sample) = 0;
    // `processed` tells how many were taken, which matters when delivery ends part of the way.
    virtual HRESULT ReceiveMultiple(IMediaSample** samples, LONG count, LONG* processed) = 0;
    // S_FALSE promises that Receive does not block. It is a success code, so SUCCEEDED cannot tell
    // the two answers apart.
    virtual HRESULT ReceiveCanBlock() = 0;

protected:
    ~IMemInputPin() = default;
};

struct IFilterGraph : IUnknown {
    virtual HRESULT AddFilter(IBaseFilter* filter, LPCWSTR name) = 0;
    // Removing a filter also breaks its connections.
    virtual HRESULT RemoveFilter(IBaseFilter* filter) = 0;
    virtual HRESULT EnumFilters(IEnumFilters** filters) = 0;
    virtual HRESULT FindFilterByName(LPCWSTR name, IBaseFilter** filter) = 0;
    // Uses no filter in between, so it fails when the two pins share no type. A null type leaves
    // the choice to them.
    virtual HRESULT ConnectDirect(IPin* output, IPin* input, const AM_MEDIA_TYPE* type) = 0;
    virtual HRESULT Reconnect(IPin* pin) = 0;
    // Acts on the given pin alone; a full disconnection takes one call for each end.
    virtual HRESULT Disconnect(IPin* pin) = 0;
    virtual HRESULT SetDefaultSyncSource() = 0;

protected:
    ~IFilterGraph() = default;
};

struct IGraphBuilder : IFilterGraph {
    /// Connects directly, or through one of the filters already in the graph.
    virtual HRESULT Connect(IPin* output, IPin* input) = 0;
    /// Connects the pin to a renderer the graph adds (video or audio by the pin's types).
    virtual HRESULT Render(IPin* output) = 0;
    virtual HRESULT RenderFile(LPCWSTR file, LPCWSTR playList) = 0;
    virtual HRESULT AddSourceFilter(LPCWSTR file, LPCWSTR name, IBaseFilter** filter) = 0;
    virtual HRESULT SetLogFile(DWORD_PTR file) = 0;
    virtual HRESULT Abort() = 0;
    virtual HRESULT ShouldOperationContinue() = 0;

protected:
    ~IGraphBuilder() = default;
};

/// Filters report to the graph through this sink (CBaseFilter::NotifyEvent).
struct IMediaEventSink : IUnknown {
    virtual HRESULT Notify(LONG code, LONG_PTR param1, LONG_PTR param2) = 0;

protected:
    ~IMediaEventSink() = default;
};

// Steers the whole graph, which passes the change on to its filters. A change may finish later
// than the call returns, in which case GetState can wait for it.
struct IMediaControl : IDispatch {
    virtual HRESULT Run() = 0;
    virtual HRESULT Pause() = 0;
    /// Returns once every streaming thread has left the graph's filters.
    virtual HRESULT Stop() = 0;
    virtual HRESULT GetState(LONG timeout, OAFilterState* state) = 0;
    // Takes a BSTR and no play list, so it is a different function from IGraphBuilder::RenderFile
    // and a class with both interfaces must override each.
    virtual HRESULT RenderFile(BSTR file) = 0;
    virtual HRESULT AddSourceFilter(BSTR file, IDispatch** filter) = 0;
    virtual HRESULT get_FilterCollection(IDispatch** collection) = 0;
    virtual HRESULT get_RegFilterCollection(IDispatch** collection) = 0;
    // Lets the graph cue its data in the paused state before it stops, so that a renderer can show
    // the picture at the current position.
    virtual HRESULT StopWhenReady() = 0;

protected:
    ~IMediaControl() = default;
};

struct IMediaEvent : IDispatch {
    // The handle stays the graph's property; wait on it, but do not close it.
    virtual HRESULT GetEventHandle(OAEVENT* event) = 0;
    /// E_ABORT when no event comes within `timeout` milliseconds.
    virtual HRESULT GetEvent(LONG* code, LONG_PTR* param1, LONG_PTR* param2, LONG timeout) = 0;
    /// Waits for EC_COMPLETE, EC_ERRORABORT or EC_USERABORT; E_ABORT on time-out.
    virtual HRESULT WaitForCompletion(LONG timeout, LONG* code) = 0;
    // From here on the graph passes this event to the caller without handling it itself.
    virtual HRESULT CancelDefaultHandling(LONG code) = 0;
    virtual HRESULT RestoreDefaultHandling(LONG code) = 0;
    // Goes with each successful GetEvent: depending on the code the parameters may hold strings or
    // references, which leak without this call.
    virtual HRESULT FreeEventParams(LONG code, LONG_PTR param1, LONG_PTR param2) = 0;

protected:
    ~IMediaEvent() = default;
};

struct IMediaEventEx : IMediaEvent {
    // The graph posts `message` to the window when events are waiting, with `instance` as its
    // lParam. The handler should call GetEvent until it fails, since one message may stand for
    // several events. A null window ends the notification.
    virtual HRESULT SetNotifyWindow(OAHWND window, LONG message, LONG_PTR instance) = 0;
    virtual HRESULT SetNotifyFlags(LONG flags) = 0;
    virtual HRESULT GetNotifyFlags(LONG* flags) = 0;

protected:
    ~IMediaEventEx() = default;
};

constexpr DWORD AM_SEEKING_CanSeekAbsolute = 0x1;
constexpr DWORD AM_SEEKING_CanSeekForwards = 0x2;
constexpr DWORD AM_SEEKING_CanSeekBackwards = 0x4;
constexpr DWORD AM_SEEKING_CanGetCurrentPos = 0x8;
constexpr DWORD AM_SEEKING_CanGetStopPos = 0x10;
constexpr DWORD AM_SEEKING_CanGetDuration = 0x20;

constexpr DWORD AM_SEEKING_NoPositioning = 0x0;
constexpr DWORD AM_SEEKING_AbsolutePositioning = 0x1;
constexpr DWORD AM_SEEKING_RelativePositioning = 0x2;
constexpr DWORD AM_SEEKING_IncrementalPositioning = 0x3;
// The low two bits are one value and not two flags, because incremental (3) equals absolute (1)
// with relative (2). Mask first and then compare: 0x5 & 0x3 is 1, absolute, with the key-frame bit
// 0x4 left over.
constexpr DWORD AM_SEEKING_PositioningBitsMask = 0x3;
constexpr DWORD AM_SEEKING_SeekToKeyFrame = 0x4;
constexpr DWORD AM_SEEKING_ReturnTime = 0x8;

// Positions in this format are in 100-ns units.
inline constexpr GUID TIME_FORMAT_MEDIA_TIME = com::MakeGuid("7B785574-8C82-11CF-BC0C-00AA00AC74F6");
inline constexpr GUID TIME_FORMAT_NONE = GUID_NULL;

struct IMediaSeeking : IUnknown {
    virtual HRESULT GetCapabilities(DWORD* capabilities) = 0;
    // Works both ways: the caller passes the bits it wants and gets back those present. S_FALSE
    // means that some are missing.
    virtual HRESULT CheckCapabilities(DWORD* capabilities) = 0;
    virtual HRESULT IsFormatSupported(const GUID* format) = 0;
    virtual HRESULT QueryPreferredFormat(GUID* format) = 0;
    virtual HRESULT GetTimeFormat(GUID* format) = 0;
    virtual HRESULT IsUsingTimeFormat(const GUID* format) = 0;
    // Changes the unit of the positions and the duration in the other calls, so numbers read
    // earlier need converting.
    virtual HRESULT SetTimeFormat(const GUID* format) = 0;
    virtual HRESULT GetDuration(LONGLONG* duration) = 0;
    virtual HRESULT GetStopPosition(LONGLONG* stop) = 0;
    virtual HRESULT GetCurrentPosition(LONGLONG* current) = 0;
    virtual HRESULT ConvertTimeFormat(LONGLONG* target, const GUID* targetFormat, LONGLONG source,
                                      const GUID* sourceFormat) = 0;
    /// Either pointer may be null; AM_SEEKING_NoPositioning leaves that position.
    virtual HRESULT SetPositions(LONGLONG* current, DWORD currentFlags, LONGLONG* stop, DWORD stopFlags) = 0;
    virtual HRESULT GetPositions(LONGLONG* current, LONGLONG* stop) = 0;
    virtual HRESULT GetAvailable(LONGLONG* earliest, LONGLONG* latest) = 0;
    virtual HRESULT SetRate(double rate) = 0;
    virtual HRESULT GetRate(double* rate) = 0;
    virtual HRESULT GetPreroll(LONGLONG* preroll) = 0;

protected:
    ~IMediaSeeking() = default;
};

// Places the picture in a window. Set the owner before the position, as the rectangle is relative
// to the owner's client area.
struct IVideoWindow : IDispatch {
    virtual HRESULT put_Caption(BSTR caption) = 0;
    // The caller frees the string with SysFreeString.
    virtual HRESULT get_Caption(BSTR* caption) = 0;
    virtual HRESULT put_WindowStyle(LONG style) = 0;
    virtual HRESULT get_WindowStyle(LONG* style) = 0;
    virtual HRESULT put_Visible(LONG visible) = 0;
    virtual HRESULT get_Visible(LONG* visible) = 0;
    /// The window whose surface the picture is drawn into.
    virtual HRESULT put_Owner(OAHWND owner) = 0;
    virtual HRESULT get_Owner(OAHWND* owner) = 0;
    /// The rectangle of the owner's client area the picture fills.
    virtual HRESULT SetWindowPosition(LONG left, LONG top, LONG width, LONG height) = 0;
    virtual HRESULT GetWindowPosition(LONG* left, LONG* top, LONG* width, LONG* height) = 0;

protected:
    ~IVideoWindow() = default;
};

struct IBasicVideo : IDispatch {
    // In 100-ns units here: 400000 is 40 ms, or 25 pictures a second.
    virtual HRESULT get_AvgTimePerFrame(REFERENCE_TIME* time) = 0;
    virtual HRESULT get_SourceWidth(LONG* width) = 0;
    virtual HRESULT get_SourceHeight(LONG* height) = 0;
    /// The connected picture's size; VFW_E_NOT_CONNECTED before a connection.
    virtual HRESULT GetVideoSize(LONG* width, LONG* height) = 0;

protected:
    ~IBasicVideo() = default;
};

struct IBasicAudio : IDispatch {
    /// Hundredths of a decibel, -10000 (silence) to 0 (full).
    virtual HRESULT put_Volume(LONG volume) = 0;
    virtual HRESULT get_Volume(LONG* volume) = 0;
    // Runs from -10000 to 10000 with 0 in the middle; a negative value turns the right channel
    // down and a positive one the left.
    virtual HRESULT put_Balance(LONG balance) = 0;
    virtual HRESULT get_Balance(LONG* balance) = 0;

protected:
    ~IBasicAudio() = default;
};

// Builds capture graphs out of a source and its pins. Give it the graph with SetFiltergraph before
// rendering, since that is where filters and connections go.
struct ICaptureGraphBuilder2 : IUnknown {
    virtual HRESULT SetFiltergraph(IGraphBuilder* graph) = 0;
    virtual HRESULT GetFiltergraph(IGraphBuilder** graph) = 0;
    /// Finds the `index`-th pin of `source` (a filter or a pin's filter) with the
    /// direction, category (null: any), major type (null: any) and, when
    /// `unconnected`, not yet connected.
    virtual HRESULT FindPin(IUnknown* source, PIN_DIRECTION direction, const GUID* category, const GUID* type,
                            BOOL unconnected, int index, IPin** pin) = 0;
    /// Connects `source` (a filter or an output pin) through `intermediate` (may
    /// be null) to `sink` (null: a default renderer for the type). With
    /// PIN_CATEGORY_PREVIEW and a source that has only a capture pin, the
    /// capture pin is split so that capture and preview both get the pictures.
    virtual HRESULT RenderStream(const GUID* category, const GUID* type, IUnknown* source, IBaseFilter* intermediate,
                                 IBaseFilter* sink) = 0;

protected:
    ~ICaptureGraphBuilder2() = default;
};

// Makes the list of devices for a category. The empty case is a success code, so test for S_OK
// before using the enumerator.
struct ICreateDevEnum : IUnknown {
    /// S_FALSE with a null enumerator for an empty category.
    virtual HRESULT CreateClassEnumerator(REFCLSID category, IEnumMoniker** monikers, DWORD flags) = 0;

protected:
    ~ICreateDevEnum() = default;
};

// The range of video formats a pin offers, written by IAMStreamConfig::GetStreamCaps into the
// caller's bytes. Sizes go from the minimum to the maximum in steps of the granularity: 320 to 640
// in steps of 160 allows 320, 480 and 640.
struct VIDEO_STREAM_CONFIG_CAPS {
    GUID guid;
    ULONG VideoStandard;
    SIZE InputSize;
    SIZE MinCroppingSize;
    SIZE MaxCroppingSize;
    int CropGranularityX;
    int CropGranularityY;
    int CropAlignX;
    int CropAlignY;
    SIZE MinOutputSize;
    SIZE MaxOutputSize;
    int OutputGranularityX;
    int OutputGranularityY;
    int StretchTapsX;
    int StretchTapsY;
    int ShrinkTapsX;
    int ShrinkTapsY;
    // The shortest interval is the highest picture rate: 333333 units of 100 ns are about 30
    // pictures a second.
    LONGLONG MinFrameInterval;
    LONGLONG MaxFrameInterval;
    LONG MinBitsPerSecond;
    LONG MaxBitsPerSecond;
};

// The audio counterpart, with the same scheme of minimum, maximum and step: 8 to 16 bits in steps
// of 8 allows 8 and 16.
struct AUDIO_STREAM_CONFIG_CAPS {
    GUID guid;
    ULONG MinimumChannels;
    ULONG MaximumChannels;
    ULONG ChannelsGranularity;
    ULONG MinimumBitsPerSample;
    ULONG MaximumBitsPerSample;
    ULONG BitsPerSampleGranularity;
    ULONG MinimumSampleFrequency;
    ULONG MaximumSampleFrequency;
    ULONG SampleFrequencyGranularity;
};

struct IAMStreamConfig : IUnknown {
    /// Null resets the pin to its default format. Fails while connected.
    virtual HRESULT SetFormat(AM_MEDIA_TYPE* type) = 0;
    // The caller frees the type together with its format block, as DeleteMediaType does.
    virtual HRESULT GetFormat(AM_MEDIA_TYPE** type) = 0;
    // `size` is the byte count that GetStreamCaps will write. Compare it with the size of the
    // video or audio structure first, because the buffer is passed as a bare BYTE pointer.
    virtual HRESULT GetNumberOfCapabilities(int* count, int* size) = 0;
    virtual HRESULT GetStreamCaps(int index, AM_MEDIA_TYPE** type, BYTE* caps) = 0;

protected:
    ~IAMStreamConfig() = default;
};

// Lets a caller ask for other buffer counts or sizes, such as small audio buffers for less delay.
// The suggestion must come before the pin connects, because that is when the allocator is settled.
struct IAMBufferNegotiation : IUnknown {
    /// Fields below 0 are left to the pin.
    virtual HRESULT SuggestAllocatorProperties(const ALLOCATOR_PROPERTIES* properties) = 0;
    virtual HRESULT GetAllocatorProperties(ALLOCATOR_PROPERTIES* properties) = 0;

protected:
    ~IAMBufferNegotiation() = default;
};

constexpr ULONG AM_FILTER_MISC_FLAGS_IS_RENDERER = 0x1;
constexpr ULONG AM_FILTER_MISC_FLAGS_IS_SOURCE = 0x2;

struct IAMFilterMiscFlags : IUnknown {
    // Returns the bits directly and not an HRESULT, so 0 means neither renderer nor source.
    virtual ULONG GetMiscFlags() = 0;

protected:
    ~IAMFilterMiscFlags() = default;
};

/// Property sets of pins; the capture pins answer AMPROPSETID_Pin with their category.
struct IKsPropertySet : IUnknown {
    virtual HRESULT Set(REFGUID set, DWORD id, LPVOID instance, DWORD instanceSize, LPVOID data, DWORD size) = 0;
    // `returned` receives the number of bytes written; for a pin category that is the size of a
    // GUID.
    virtual HRESULT Get(REFGUID set, DWORD id, LPVOID instance, DWORD instanceSize, LPVOID data, DWORD size,
                        DWORD* returned) = 0;
    virtual HRESULT QuerySupported(REFGUID set, DWORD id, DWORD* support) = 0;

protected:
    ~IKsPropertySet() = default;
};

// Attaches the identifiers to the types so that __uuidof finds them. They must match on both sides
// of a QueryInterface, and the IID constants below are built from them, so they have to come
// first.
COM_DECLARE_UUID(IPin, "56A86891-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(IEnumPins, "56A86892-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(IEnumMediaTypes, "89C31040-846B-11CE-97D3-00AA0055595A")
COM_DECLARE_UUID(IPersist, "0000010C-0000-0000-C000-000000000046")
COM_DECLARE_UUID(IMediaFilter, "56A86899-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(IBaseFilter, "56A86895-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(IEnumFilters, "56A86893-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(IReferenceClock, "56A86897-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(IMediaSample, "56A8689A-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(IMemAllocator, "56A8689C-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(IMemInputPin, "56A8689D-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(IFilterGraph, "56A8689F-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(IGraphBuilder, "56A868A9-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(IMediaEventSink, "56A868A2-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(IMediaControl, "56A868B1-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(IMediaEvent, "56A868B6-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(IMediaEventEx, "56A868C0-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(IMediaSeeking, "36B73880-C2C8-11CF-8B46-00805F6CEF60")
COM_DECLARE_UUID(IVideoWindow, "56A868B4-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(IBasicVideo, "56A868B5-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(IBasicAudio, "56A868B3-0AD4-11CE-B03A-0020AF0BA770")
COM_DECLARE_UUID(ICaptureGraphBuilder2, "93E5A4E0-2D50-11D2-ABFA-00A0C9C6E38D")
COM_DECLARE_UUID(ICreateDevEnum, "29840822-5B84-11D0-BD3B-00A0C911CE86")
COM_DECLARE_UUID(IAMStreamConfig, "C6E13340-30AC-11D0-A18C-00A0C9118956")
COM_DECLARE_UUID(IAMBufferNegotiation, "56ED71A0-AF5F-11D0-B3F0-00AA003761C5")
COM_DECLARE_UUID(IAMFilterMiscFlags, "2DD74950-A890-11D1-ABE8-00A0C905F375")
COM_DECLARE_UUID(IKsPropertySet, "31EFAC30-515C-11D0-A9AA-00AA0061BE93")

inline constexpr IID IID_IPin = __uuidof(IPin);
// An inline constant is one object across the program, so the header can be included in many
// places without duplicate definitions.
inline constexpr IID IID_IEnumPins = __uuidof(IEnumPins);
inline constexpr IID IID_IEnumMediaTypes = __uuidof(IEnumMediaTypes);
inline constexpr IID IID_IPersist = __uuidof(IPersist);
inline constexpr IID IID_IMediaFilter = __uuidof(IMediaFilter);
inline constexpr IID IID_IBaseFilter = __uuidof(IBaseFilter);
inline constexpr IID IID_IEnumFilters = __uuidof(IEnumFilters);
inline constexpr IID IID_IReferenceClock = __uuidof(IReferenceClock);
inline constexpr IID IID_IMediaSample = __uuidof(IMediaSample);
inline constexpr IID IID_IMemAllocator = __uuidof(IMemAllocator);
inline constexpr IID IID_IMemInputPin = __uuidof(IMemInputPin);
inline constexpr IID IID_IFilterGraph = __uuidof(IFilterGraph);
inline constexpr IID IID_IGraphBuilder = __uuidof(IGraphBuilder);
inline constexpr IID IID_IMediaEventSink = __uuidof(IMediaEventSink);
inline constexpr IID IID_IMediaControl = __uuidof(IMediaControl);
inline constexpr IID IID_IMediaEvent = __uuidof(IMediaEvent);
// A derived interface has an identifier of its own, so a class with IMediaEventEx must answer
// IID_IMediaEvent as well for callers that ask for the base.
inline constexpr IID IID_IMediaEventEx = __uuidof(IMediaEventEx);
inline constexpr IID IID_IMediaSeeking = __uuidof(IMediaSeeking);
inline constexpr IID IID_IVideoWindow = __uuidof(IVideoWindow);
inline constexpr IID IID_IBasicVideo = __uuidof(IBasicVideo);
inline constexpr IID IID_IBasicAudio = __uuidof(IBasicAudio);
inline constexpr IID IID_ICaptureGraphBuilder2 = __uuidof(ICaptureGraphBuilder2);
inline constexpr IID IID_ICreateDevEnum = __uuidof(ICreateDevEnum);
inline constexpr IID IID_IAMStreamConfig = __uuidof(IAMStreamConfig);
inline constexpr IID IID_IAMBufferNegotiation = __uuidof(IAMBufferNegotiation);
inline constexpr IID IID_IAMFilterMiscFlags = __uuidof(IAMFilterMiscFlags);
inline constexpr IID IID_IKsPropertySet = __uuidof(IKsPropertySet);
