/*
 * Checks how the narration record is written as XML and read back, without PowerPoint or media
 * files. Write and Read are the two ends of nearly every test: one turns a record into text with
 * fixed options, the other parses text without a schema. Records are mostly compared by writing
 * both, so equal text stands for equal content. Tests of bad input expect particular exception
 * types along with the text, item name or line they carry. The last two tests fix what malformed
 * numbers turn into, which callers meet as plain values and not as errors.
 */
#include "PresentationInfoXml.h"
#include "PresentationInfoRecords.h"

#include <dvkutils/string_utils.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

namespace {

namespace xml = libpresentation::xml;
using libpresentation::test::FullRecord;
using libpresentation::test::VideoTrack;

std::string Write(const xml::presentationCT& record)
{
    std::ostringstream text;
    // The empty namespace map keeps xmlns attributes off the root. The record goes out indented
    // and with a declaration, and the tests rely on that exact form.
    xml::presentationWrite(text, record, xml_schema::namespace_infomap(), L"UTF-8", 0);
    return text.str();
}

std::unique_ptr<xml::presentationCT> Read(const std::string& text)
{
    std::istringstream input(text);
    // Validation is off, so no schema has to be found. Required items are checked while the record
    // is built from the parsed tree, which is why their absence shows up as typed exceptions.
    return xml::presentation(input, xml_schema::flags::dont_validate, xml_schema::properties());
}

std::string Document(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body;
}

TEST(PresentationInfoXmlTest, EmptyRecordIsTheDeclarationAndAnEmptyRoot)
{
    // Compared as a whole, so a change to the declaration, the spacing or the final line break
    // shows up here.
    EXPECT_EQ(Write(xml::presentationCT()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<presentation/>\n");
    const auto read = Read(Document("<presentation/>"));
    EXPECT_FALSE(read->slides());
    EXPECT_FALSE(read->narration());
}

TEST(PresentationInfoXmlTest, WriterPutsElementsInItsOrderAndDefaultedAttributesAlways)
{
    // FullRecord never sets the first slide's transition, the video's volume, the start of the
    // trim or the top and right of the crop, yet their defaults must be in the text. The size of
    // 5000000000 does not fit 32 bits and must not be cut.
    const std::string text = Write(FullRecord());
    for (const char* expected : {"transitionDuration=\"0\"", "transitionDuration=\"700\"", "volume=\"0.5\"",
                                 "volume=\"1\"", "start=\"0\"", "end=\"250\"", "par=\"1.33333333333333\"",
                                 "size=\"5000000000\"", "stepIndex=\"1\"", "top=\"0\"", "right=\"0\""})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    // The video track has no trim, and its own elements come after its file.
    const std::size_t videoTrack = text.find("<videoTrack ");
    // The searches below start from this position. Audio tracks are written before video tracks,
    // so starting here skips the file, audio and trim elements of the audio track.
    ASSERT_NE(videoTrack, std::string::npos);
    const std::size_t file = text.find("<file ", videoTrack);
    const std::size_t video = text.find("<video ", videoTrack);
    const std::size_t audio = text.find("<audio ", videoTrack);
    const std::size_t crop = text.find("<crop ", videoTrack);
    EXPECT_LT(file, video);
    EXPECT_LT(video, audio);
    EXPECT_LT(audio, crop);
    EXPECT_EQ(text.find("<trim", videoTrack), std::string::npos);
    EXPECT_EQ(text.find("xmlns"), std::string::npos);

    // A pixel shape of 1 is written as the store gives it; absent, nothing is written.
    xml::presentationCT square;
    // Two tracks that differ in one point: the first has a pixel shape of 1 and the second has
    // none.
    square.narration(xml::narrationCT());
    square.narration()->videoTracks(xml::videoTracksCT());
    square.narration()->videoTracks()->videoTrack().push_back(VideoTrack(1));
    square.narration()->videoTracks()->videoTrack().back().video().par(1.0);
    square.narration()->videoTracks()->videoTrack().push_back(VideoTrack(1));
    const std::string squareText = Write(square);
    EXPECT_NE(squareText.find("par=\"1\""), std::string::npos);
    // Searches on from just behind the first match, so a `par` on the second track would be found.
    EXPECT_EQ(squareText.find("par=", squareText.find("par=\"1\"") + 1), std::string::npos);
}

TEST(PresentationInfoXmlTest, WrittenDocumentReadsBackTheSameRecords)
{
    const xml::presentationCT record = FullRecord();
    const auto read = Read(Write(record));
    // Equal texts would also result if the writer dropped the same value both times. The checks of
    // single fields below rule that out.
    EXPECT_EQ(Write(*read), Write(record));

    ASSERT_TRUE(read->slides());
    EXPECT_EQ(read->slides()->slide()[0].transitionDuration(), 0u);
    EXPECT_EQ(read->slides()->slide()[1].pptId(), L"257");
    const xml::audioTrackCT& audio = read->narration()->audioTracks()->audioTrack()[0];
    EXPECT_EQ(audio.file().path().resource().get(), L"a.wav");
    EXPECT_EQ(*audio.stepIndex(), 1u);
    EXPECT_EQ(audio.trim()->start(), 0u);
    const xml::videoTrackCT& video = read->narration()->videoTracks()->videoTrack()[0];
    // Larger than 4294967295, so the reader must use a 64-bit type here.
    EXPECT_EQ(video.file().size(), 5000000000ULL);
    EXPECT_EQ(video.file().modifyTime(), L"2010-05-01T12:00:00");
    EXPECT_NEAR(*video.video().par(), 4.0 / 3.0, 1e-14); // 15 significant digits
    EXPECT_EQ(static_cast<double>(video.volume()), 1.0);
    EXPECT_FALSE(video.trim());
    EXPECT_FALSE(video.stepIndex());
    EXPECT_FALSE(video.file().path().relative());
    EXPECT_EQ(video.crop()->left(), 8u);
    EXPECT_EQ(video.crop()->right(), 0u);
    EXPECT_EQ(video.audio()->sampleRate(), 22050u);

    // Text is UTF-8 and escaped where XML needs it.
    xml::presentationCT text;
    text.slides(xml::slidesCT());
    // Holds letters outside ASCII, the characters XML reserves, both quotes and a tab. The tab has
    // to be written as a character reference, because a parser turns a plain tab in an attribute
    // into a space.
    const std::wstring id = L"Gr\u00fc\u00dfe & <\u2603> \"'\t";
    text.slides()->slide().push_back(xml::slideCT(id, L"256", 1));
    const std::string written = Write(text);
    // The UTF-8 bytes of the two German letters, which shows that they are written as text and not
    // as numeric references.
    EXPECT_NE(written.find("Gr\xc3\xbc\xc3\x9f"), std::string::npos) << written;
    EXPECT_EQ(Read(written)->slides()->slide()[0].id(), id);

    // Empty lists are written as empty elements and stay lists.
    xml::presentationCT empty;
    empty.slides(xml::slidesCT());
    empty.narration(xml::narrationCT());
    empty.narration()->audioTracks(xml::audioTracksCT());
    // An empty list and an absent one are different values: the audio list stays present with
    // nothing in it, the video list stays absent.
    const auto emptyRead = Read(Write(empty));
    ASSERT_TRUE(emptyRead->slides());
    EXPECT_TRUE(emptyRead->slides()->slide().empty());
    ASSERT_TRUE(emptyRead->narration()->audioTracks());
    EXPECT_FALSE(emptyRead->narration()->videoTracks());
}

TEST(PresentationInfoXmlTest, ReaderTakesAnyOrderAndIgnoresWhatItDoesNotKnow)
{
    // The same data as FullRecord, shuffled and mixed with things to skip: a processing
    // instruction, a comment, unknown names, and known names in a foreign namespace or at the
    // wrong level. Where `file` or `slides` is repeated, the first one counts.
    const std::string scrambled = Document(R"(<?pi something?>
<presentation xmlns:x="urn:other" x:flag="1" unknown="2">
  <!-- a comment -->
  <narration>
    <videoTracks>
      <videoTrack x:slideId="{X}" duration="9000" startTime="40" slideId="{S1}" colour="red">
        <crop left="8" bottom="6"/>
        <x:file size="1"/>
        <audio channels="1" sampleRate="22050"/>
        <extra><file size="2"/></extra>
        <video par="1.33333333333333" width="640" height="480"><inner/>text</video>
        <file modifyTime="2010-05-01T12:00:00" size="5000000000">
          <path full="Z:\p\Talk\video\a.mkv"/>
        </file>
        <file modifyTime="2011-05-01T12:00:00" size="1"><path full="other"/></file>
      </videoTrack>
    </videoTracks>
    <audioTracks>
      <audioTrack slideId="{S1}" volume="0.5" startTime="10" duration="5000" stepIndex="1">
        <audio channels="2" sampleRate="44100"/>
        <trim end="250"/>
        <file size="1234" modifyTime="2010-05-01T12:00:00">
          <path resource="a.wav" relative="Talk\audio\a.wav" full="Z:\p\Talk\audio\a.wav"/>
        </file>
      </audioTrack>
    </audioTracks>
  </narration>
  <slides>
    <slide id="{S1}" pptId="256" duration="3000"/>
    <notASlide/>
    <slide id="{S2}" pptId="257" duration="1500" transitionDuration="700"/>
  </slides>
  <slides><slide id="{S3}" pptId="258" duration="1"/></slides>
</presentation>)");
    // Anything wrongly taken in would change the text, for example {S3} from the second slide list
    // or size 1 from the second file.
    EXPECT_EQ(Write(*Read(scrambled)), Write(FullRecord()));
}

/// Reads `body` inside the root and checks the error's text and the item it names.
template <typename Error>
void ExpectMissing(const char* what, const std::string& body, const std::wstring& name, const char* message)
{
    // Catches the expected type alone; any other exception leaves the function and fails the test.
    // ADD_FAILURE does not stop, so the remaining cases still run.
    try {
        Read(Document("<presentation>" + body + "</presentation>"));
        ADD_FAILURE() << what << ": no error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), message) << what;
        EXPECT_EQ(error.name(), name) << what;
        // The items belong to no namespace, so the error must name none.
        EXPECT_TRUE(error.namespace_().empty()) << what;
    }
}

std::string VideoTrackWith(const std::string& children)
{
    // The track's own required attributes are present, so an error can come only from `children`.
    // An empty slideId counts as present.
    return "<narration><videoTracks><videoTrack slideId='' startTime='0' duration='1'>" + children +
           "</videoTrack></videoTracks></narration>";
}

TEST(PresentationInfoXmlTest, MissingRequiredItemsAreNamed)
{
    // Complete fragments, of which each case leaves out or spoils one. The time 't' is no date,
    // but it is read as plain text and causes no error.
    const std::string file = "<file size='1' modifyTime='t'><path full='f'/></file>";
    const std::string video = "<video width='1' height='1'/>";
    struct Case {
        const char* what;
        std::string body;
        std::wstring name;
        bool attribute;
    };
    // Repeated elements are ignored in the result but still parsed, so a fault in a second `file`
    // or `slides` is reported too. The last case lacks all of the track's attributes, and slideId
    // is named because it is looked up first.
    const Case cases[] = {
        {"no file", VideoTrackWith(video), L"file", false},
        {"file in a namespace",
         VideoTrackWith("<x:file xmlns:x='urn:x' size='1' modifyTime='t'><path full='f'/></x:file>" + video), L"file",
         false},
        {"no path", VideoTrackWith("<file size='1' modifyTime='t'/>" + video), L"path", false},
        {"no video", VideoTrackWith(file), L"video", false},
        {"no audio",
         "<narration><audioTracks><audioTrack slideId='' startTime='0' duration='1'>" + file +
             "</audioTrack></audioTracks></narration>",
         L"audio", false},
        {"second file without path", VideoTrackWith(file + video + "<file size='1' modifyTime='t'/>"), L"path", false},
        {"no pptId", "<slides><slide id='a' duration='1'/></slides>", L"pptId", true},
        {"no pptId in the second slides", "<slides/><slides><slide id='a' duration='1'/></slides>", L"pptId", true},
        {"no size", VideoTrackWith("<file modifyTime='t'><path full='f'/></file>" + video), L"size", true},
        {"no full", VideoTrackWith("<file size='1' modifyTime='t'><path/></file>" + video), L"full", true},
        {"elements before attributes, attributes in member order",
         "<narration><audioTracks><audioTrack>" + file + "<audio/></audioTrack></audioTracks></narration>", L"slideId",
         true},
    };
    for (const Case& c : cases) {
        // A missing attribute and a missing element throw different types with different messages,
        // so the flag picks the pair to expect.
        if (c.attribute)
            ExpectMissing<xsd::cxx::tree::expected_attribute<wchar_t>>(c.what, c.body, c.name,
                                                                       "expected attribute not encountered");
        else
            ExpectMissing<xsd::cxx::tree::expected_element<wchar_t>>(c.what, c.body, c.name,
                                                                     "expected element not encountered");
    }
}

TEST(PresentationInfoXmlTest, WrongRootAndBadTextFail)
{
    // The second root has the right name but lies in a namespace, and that alone makes it the
    // wrong element.
    for (const char* root : {"<narration/>", "<presentation xmlns='urn:p'/>"}) {
        try {
            Read(Document(root));
            ADD_FAILURE() << root;
        } catch (const xsd::cxx::tree::unexpected_element<wchar_t>& error) {
            EXPECT_STREQ(error.what(), "unexpected element encountered");
            EXPECT_EQ(error.expected_name(), L"presentation");
            EXPECT_TRUE(error.expected_namespace().empty());
        }
    }

    try {
        Read(Document("<presentation>\n<slides>\n</presentation>"));
        ADD_FAILURE() << "not well-formed";
    } catch (const xsd::cxx::tree::parsing<wchar_t>& error) {
        EXPECT_STREQ(error.what(), "instance document parsing failed");
        // Must hold before front() is called, which has no meaning on an empty list.
        ASSERT_FALSE(error.diagnostics().empty());
        EXPECT_EQ(error.diagnostics().front().line(), 4u); // after the declaration's line
        EXPECT_GT(error.diagnostics().front().column(), 0u);
    }
    // Text without a root element is not well-formed, so it gives a parsing error and not an empty
    // record.
    EXPECT_THROW(Read(""), xsd::cxx::tree::parsing<wchar_t>);
}

TEST(PresentationInfoXmlTest, DocumentTypesAndEntitiesAreRefused)
{
    // The first document uses no entity at all, so the document type itself must be enough for the
    // refusal. The others would read an external entity and expand one entity through another.
    const std::string documents[] = {
        Document("<!DOCTYPE presentation SYSTEM \"file:///etc/passwd\"><presentation/>"),
        Document("<!DOCTYPE presentation [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                 "<presentation><slides><slide id=\"&x;\" pptId=\"1\" duration=\"1\"/></slides></presentation>"),
        Document("<!DOCTYPE presentation [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;\">]>"
                 "<presentation><slides><slide id=\"&b;\" pptId=\"1\" duration=\"1\"/></slides></presentation>"),
    };
    for (const std::string& document : documents)
        EXPECT_THROW(Read(document), xsd::cxx::tree::parsing<wchar_t>) << document;
}

TEST(PresentationInfoXmlTest, ElementsNestedPastTheDepthLimitAreRefused)
{
    // The root and the slides element, then unknown elements down to `depth` levels.
    auto nested = [](int depth) {
        std::string inner;
        // The root and the slides element are levels 1 and 2, so depth - 2 wrappers are added: 254
        // for a depth of 256.
        for (int i = 2; i < depth; ++i)
            inner = "<x>" + inner + "</x>";
        return Document("<presentation><slides>" + inner +
                        "<slide id=\"{S1}\" pptId=\"256\" duration=\"1\"/>"
                        "</slides></presentation>");
    };
    // The limit is inclusive: 256 levels are read, 257 are not. The slide behind the nested
    // elements must still arrive, which shows that the reader comes back to the right level after
    // skipping them.
    const std::unique_ptr<xml::presentationCT> atLimit = Read(nested(256));
    ASSERT_TRUE(atLimit->slides());
    EXPECT_EQ(atLimit->slides()->slide().size(), 1u);
    try {
        Read(nested(257));
        ADD_FAILURE() << "too deep";
    } catch (const xsd::cxx::tree::parsing<wchar_t>& error) {
        ASSERT_EQ(error.diagnostics().size(), 1u);
        EXPECT_EQ(error.diagnostics().front().message(), L"elements nest deeper than 256 levels");
        EXPECT_EQ(error.diagnostics().front().line(), 2u);
    }
}

TEST(PresentationInfoXmlTest, NumbersReadByStreamExtraction)
{
    struct Case {
        const char* text;
        unsigned int value;
    };
    // Leading blanks and a plus sign are accepted, and reading stops at the first character that
    // is no digit, so "12ms" gives 12. Text without a number gives 0 and no error. "-1" must give
    // 0 too and not wrap around to 4294967295.
    const Case cases[] = {{"1500", 1500}, {" 42 ", 42}, {"+7", 7},   {"12ms", 12},
                          {"", 0},        {"   ", 0},   {"none", 0}, {"-1", 0}};
    for (const Case& c : cases) {
        const auto read = Read(Document(std::string("<presentation><slides><slide id='a' pptId='1' duration='") +
                                        c.text + "'/></slides></presentation>"));
        EXPECT_EQ(read->slides()->slide()[0].duration(), c.value) << '"' << c.text << '"';
    }
}

TEST(PresentationInfoXmlTest, UnusableFactorsReadAsOne)
{
    // Puts the same volume on an audio and a video track and checks that both read it alike, so
    // one returned value speaks for both kinds.
    auto ReadVideo = [](const std::string& volume, const std::string& par) {
        const std::string track = "<videoTrack slideId='' startTime='0' duration='1' volume='" + volume +
                                  "'><file size='1' modifyTime='t'><path full='f'/></file>"
                                  "<video width='1' height='1' par='" +
                                  par + "'/></videoTrack>";
        const std::string audio = "<audioTrack slideId='' startTime='0' duration='1' volume='" + volume +
                                  "'><file size='1' modifyTime='t'><path full='f'/></file>"
                                  "<audio channels='1' sampleRate='1'/></audioTrack>";
        auto read = Read(Document("<presentation><narration><audioTracks>" + audio + "</audioTracks><videoTracks>" +
                                  track + "</videoTracks></narration></presentation>"));
        const xml::videoTrackCT& video = read->narration()->videoTracks()->videoTrack()[0];
        const double audioVolume = read->narration()->audioTracks()->audioTrack()[0].volume();
        EXPECT_EQ(audioVolume, static_cast<double>(video.volume()));
        return std::make_pair(static_cast<double>(video.volume()), *video.video().par());
    };
    // The two factors follow different rules. A volume that is a number is kept even if negative
    // or infinite, NaN becomes 1, and unreadable text becomes 0. A pixel shape must be finite and
    // above zero; anything else, unreadable text included, becomes 1.
    struct Case {
        const char* volume;
        const char* par;
        double readVolume;
        double readPar;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Volumes out of range are the store's to clamp; only NaN would pass its clamp.
    const Case cases[] = {{"NaN", "0", 1.0, 1.0},   {"3.5", "-1", 3.5, 1.0},   {"-1", "INF", -1.0, 1.0},
                          {"INF", "NaN", inf, 1.0}, {"0", "-INF", 0.0, 1.0},   {"0.25", "1.5e0", 0.25, 1.5},
                          {"", " ", 0.0, 1.0},      {"loud", "wide", 0.0, 1.0}};
    for (const Case& c : cases) {
        const auto [volume, par] = ReadVideo(c.volume, c.par);
        // Exact comparison works here: the finite values, such as 0.25 and 3.5, have exact binary
        // forms, and infinity equals itself. NaN would equal nothing, so a NaN that got through
        // would fail.
        EXPECT_EQ(volume, c.readVolume) << c.volume;
        EXPECT_EQ(par, c.readPar) << c.par;
    }
}

} // namespace
