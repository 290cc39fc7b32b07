// The in-place transform between a source and a sink, and the graph's seeking
// that passes through it to the source's pin.

#include <dshow/graph.h>
#include <dshow/testing/filters.h>
#include <dshow/testing/scopes.h>
#include <dshow/transform.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using dshow::testing::CConnection;
using dshow::testing::CPushSource;
using dshow::testing::CRecordingSink;
using dshow::testing::PcmType;

// Takes sound only, inverts every byte, and drops empty samples.
class CInvert : public CTransInPlaceFilter {
public:
    explicit CInvert(HRESULT* hr) : CTransInPlaceFilter(L"invert", nullptr, GUID_NULL, hr) {}

    HRESULT CheckInputType(const CMediaType* type) override
    {
        // Looks at the major type only, so 8-bit sound passes here. Where the test sees it
        // refused, the connection is the reason and not this filter.
        return IsEqualGUID(type->majortype, MEDIATYPE_Audio) ? S_OK : VFW_E_TYPE_NOT_ACCEPTED;
    }
    // S_FALSE tells the base class to drop the sample: it is not passed on, but the source still
    // gets S_OK.
    HRESULT Transform(IMediaSample* sample) override
    {
        // The length of the data in the sample, which may be less than its buffer holds.
        const LONG size = sample->GetActualDataLength();
        if (size == 0)
            return S_FALSE;
        BYTE* data = nullptr;
        sample->GetPointer(&data);
        for (LONG i = 0; i < size; ++i)
            data[i] = static_cast<BYTE>(~data[i]);
        ++transformed;
        return S_OK;
    }

    // Counts the samples that were changed; dropped ones are left out.
    int transformed = 0;
};

// The base classes start an object with no references, so the returned pointer holds the only one.
// The plain pointer in *invert is good only as long as that one or another reference lives.
CComPtr<IBaseFilter> MakeInvert(CInvert** invert)
{
    HRESULT hr = S_OK;
    *invert = new CInvert(&hr);
    EXPECT_EQ(hr, S_OK);
    return CComPtr<IBaseFilter>(static_cast<IBaseFilter*>(*invert));
}

TEST(TransInPlaceTest, SamplesAreChangedInPlaceAndGoOnWithTheInputsType)
{
    const CMediaType pcm = PcmType(16);
    CPushSource* source = nullptr;
    CInvert* invert = nullptr;
    CRecordingSink* sink = nullptr;
    CComPtr<IBaseFilter> holdSource = CPushSource::Make(&source, pcm, 64);
    CComPtr<IBaseFilter> holdInvert = MakeInvert(&invert);
    CComPtr<IBaseFilter> holdSink = CRecordingSink::Make(&sink);

    // Before the input is connected the output offers and takes nothing.
    CMediaType offered;
    EXPECT_EQ(invert->OutputPin()->GetMediaType(0, &offered), VFW_S_NO_MORE_ITEMS);
    EXPECT_EQ(invert->OutputPin()->CheckMediaType(&pcm), VFW_E_NOT_CONNECTED);
    CMediaType video(&MEDIATYPE_Video);
    EXPECT_EQ(invert->InputPin()->CheckMediaType(&video), VFW_E_TYPE_NOT_ACCEPTED);

    // Source to transform has to be joined first, since the output has no type to offer until the
    // input has one.
    CConnection in(holdSource, source->Pin(), holdInvert, invert->InputPin());
    ASSERT_EQ(in.result, S_OK);
    // The output carries the input's type, and only that.
    ASSERT_EQ(invert->OutputPin()->GetMediaType(0, &offered), S_OK);
    EXPECT_TRUE(offered == pcm);
    // Also sound, so CheckInputType would take it; it is refused because it differs from the type
    // on the input.
    const CMediaType eightBit = PcmType(8);
    EXPECT_EQ(invert->OutputPin()->CheckMediaType(&eightBit), VFW_E_TYPE_NOT_ACCEPTED);

    // Makes the sink strict, so that the check after the connection has a downstream peer that
    // refuses 8-bit sound.
    sink->accept = [&](const CMediaType& type) { return type == pcm; };
    CConnection out(holdInvert, invert->OutputPin(), holdSink, sink->Pin());
    ASSERT_EQ(out.result, S_OK);
    EXPECT_TRUE(sink->Pin()->CurrentMediaType() == pcm);
    // With the output connected, a new input type must suit the downstream peer too.
    EXPECT_EQ(invert->InputPin()->CheckMediaType(&eightBit), VFW_E_TYPE_NOT_ACCEPTED);

    // The downstream part is started first, so the sink is ready when the source begins to push.
    ASSERT_EQ(out.Run(), S_OK);
    ASSERT_EQ(in.Run(), S_OK);
    const BYTE bytes[] = {0x00, 0x0F, 0xF0, 0xFF};
    const REFERENCE_TIME at = 5000;
    EXPECT_EQ(source->Push(bytes, sizeof bytes, &at), S_OK);
    EXPECT_EQ(source->Push(bytes, 0, nullptr), S_OK); // dropped by the filter
    // The segment, the flush and the end of the stream are sent at the source and must each reach
    // the sink once, as counted below.
    EXPECT_EQ(source->Pin()->DeliverNewSegment(0, 20000, 1.0), S_OK);
    EXPECT_EQ(source->Pin()->DeliverBeginFlush(), S_OK);
    EXPECT_EQ(source->Pin()->DeliverEndFlush(), S_OK);
    EXPECT_EQ(source->Pin()->DeliverEndOfStream(), S_OK);
    ASSERT_TRUE(sink->WaitForEnd());

    // Held while the sink's records are read, since they are shared with whatever thread delivers
    // to it.
    const auto lock = sink->Lock();
    // Two samples were pushed, but the empty one was neither changed nor passed on.
    EXPECT_EQ(invert->transformed, 1);
    ASSERT_EQ(sink->samples.size(), 1u);
    // Each byte inverted: 0x00 becomes 0xFF and 0x0F becomes 0xF0. The start time set on the
    // sample comes through unchanged.
    EXPECT_EQ(sink->samples[0].data, (std::vector<BYTE>{0xFF, 0xF0, 0x0F, 0x00}));
    EXPECT_TRUE(sink->samples[0].timed);
    EXPECT_EQ(sink->samples[0].start, at);
    ASSERT_EQ(sink->segments.size(), 1u);
    EXPECT_EQ(sink->segments[0].stop, 20000);
    EXPECT_EQ(sink->flushes, 1);
    EXPECT_EQ(sink->ends, 1);
}

TEST(TransInPlaceTest, TheGraphSeeksThroughTheTransformAtTheSourcesPin)
{
    // Declared first and so destroyed last: COM stays open until the interface pointers below have
    // been released.
    const dshow::testing::CScopedCom com;
    ASSERT_TRUE(SUCCEEDED(com.Result()));
    ASSERT_TRUE(SUCCEEDED(dshow::RegisterClasses()));
    CComPtr<IGraphBuilder> graph;
    ASSERT_EQ(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                               reinterpret_cast<void**>(&graph)),
              S_OK);
    CPushSource* source = nullptr;
    CComPtr<IBaseFilter> holdSource = CPushSource::Make(&source, PcmType());
    CInvert* invert = nullptr;
    CComPtr<IBaseFilter> holdInvert = MakeInvert(&invert);
    CRecordingSink* sink = nullptr;
    CComPtr<IBaseFilter> holdSink = CRecordingSink::Make(&sink);
    ASSERT_EQ(graph->AddFilter(holdSource, L"source"), S_OK);
    ASSERT_EQ(graph->AddFilter(holdInvert, L"invert"), S_OK);
    ASSERT_EQ(graph->AddFilter(holdSink, L"sink"), S_OK);

    // An output whose input is not connected has nothing to seek.
    CComPtr<IMediaSeeking> none;
    EXPECT_EQ(invert->OutputPin()->QueryInterface(IID_IMediaSeeking, reinterpret_cast<void**>(&none)), E_NOINTERFACE);

    // Connected from the source downwards, because the transform's output takes its type from its
    // input.
    ASSERT_EQ(graph->ConnectDirect(source->Pin(), invert->InputPin(), nullptr), S_OK);
    ASSERT_EQ(graph->ConnectDirect(invert->OutputPin(), sink->Pin(), nullptr), S_OK);
    // The transform's output answers with the source pin's seeking itself.
    CComPtr<IMediaSeeking> through;
    ASSERT_EQ(invert->OutputPin()->QueryInterface(IID_IMediaSeeking, reinterpret_cast<void**>(&through)), S_OK);
    // The same pointer, not just equal answers: the transform puts no object of its own in
    // between.
    EXPECT_EQ(through.p, static_cast<IMediaSeeking*>(source->Pin()));

    CComPtr<IMediaSeeking> seeking;
    // From here on seeking goes through the graph, which has to find its way from the sink back to
    // the source's pin.
    ASSERT_EQ(graph->QueryInterface(&seeking), S_OK);
    LONGLONG duration = 0;
    ASSERT_EQ(seeking->GetDuration(&duration), S_OK);
    EXPECT_EQ(duration, 10 * UNITS);
    LONGLONG position = 3 * UNITS;
    // Sets only the start, as an absolute position; the stop is left alone, which is why its
    // pointer may be null.
    ASSERT_EQ(seeking->SetPositions(&position, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning),
              S_OK);
    // One call on the graph must change the source's start once, and with the position as it was
    // given.
    EXPECT_EQ(source->Pin()->starts, 1);
    EXPECT_EQ(source->Pin()->SeekStart(), 3 * UNITS);
}

} // namespace
