#pragma once

// A presentation read from a .pptx package, and what Save needs to write its
// changes back: the parsed parts that may change, and for every slide what was
// read from them, so that Save rewrites only the parts whose values differ.

#include "pptx_xml.h"

#include <msxml/xerces.h>
#include <powerpoint/standin.h>

#include <functional>
#include <initializer_list>
#include <set>

namespace ppt {

/// Reads the package at `fullName` (a Windows path) into `presentation`, which
/// is new and empty. A failure sets the application's last error.
HRESULT OpenPackage(const std::wstring& fullName, CPresentation& presentation);
/// Writes the presentation's changes back into its package.
HRESULT SavePackage(CPackage& package, CPresentation& presentation);
/// Runs `work`, turning its failures into an HRESULT and the application's
/// last error ("<what>: <why>"); a success clears the last error.
HRESULT Guarded(const std::wstring& what, CPresentation& presentation, const std::function<void()>& work);

namespace pptx {

/// A shape read from a part, with the element it came from and its text then.
struct SShapeLink {
    CComPtr<CShape> shape;
    DOMElement* element;
    std::wstring text;
};

using TagList = std::vector<std::pair<std::wstring, std::wstring>>;

/// The tags of the presentation or of a slide, and the part that holds them (empty: none yet).
struct STags {
    std::string part;
    TagList items;
};

/// What a slide's transition held when it was last read or written.
struct STransition {
    PowerPoint::MsoTriState advanceOnTime;
    float advanceTime;
    PowerPoint::PpEntryEffect entryEffect;
    PowerPoint::MsoTriState hidden;
    PowerPoint::PpTransitionSpeed speed;
    float duration;

    static STransition Of(const CSlideShowTransition& transition);
    bool operator==(const STransition& other) const;
};

struct SSlideRecord {
    CComPtr<CSlide> slide;
    std::string part;
    std::string notesPart;
    STags tags;
    STransition transition;
    std::vector<SShapeLink> shapes;
    std::vector<SShapeLink> notes;
};

/// Shapes of one part by their drawing id, for the targets of its effects.
using ShapeIds = std::map<std::wstring, CShape*>;

/// Fills `timeLine` with the main and interactive sequences of a part's p:timing (null: none).
void ReadTimeLine(const DOMElement* timing, const ShapeIds& shapes, CTimeLine& timeLine);

} // namespace pptx

class CPackage {
public:
    /// `path` is the Linux path of the package.
    explicit CPackage(std::string path) : path_(std::move(path)) {}
    CPackage(const CPackage&) = delete;
    CPackage& operator=(const CPackage&) = delete;

    /// Both throw pptx::SPackageError.
    void Load(CPresentation& presentation);
    void Save(CPresentation& presentation);

private:
    struct SRelationship {
        std::wstring id;
        std::wstring type;
        std::wstring target;
        bool external;
    };

    // Parts. Load reads every part Save may change; the package file is open
    // only while Load or Save runs.
    pptx::CZipReader& Zip();
    bool Exists(const std::string& part) const;
    pptx::DOMDocument& Part(const std::string& part);
    pptx::DOMDocument& RelationshipsPart(const std::string& source);
    /// Read once per part; AddRelationship makes the next call read the part again.
    const std::vector<SRelationship>& Relationships(const std::string& source);
    std::string Target(const std::string& source, const std::wstring& id);
    /// The first target of that type; empty when there is none.
    std::string TargetOfType(const std::string& source, const wchar_t* type);
    std::wstring AddRelationship(const std::string& source, const wchar_t* type, const std::string& target);
    std::string NewPartName(const std::string& stem);
    void AddPart(const std::string& part, pptx::DocumentPtr document, const wchar_t* contentType);
    /// Lists a new part in the content types; the part counts as changed.
    void AddContentType(const std::string& part, const wchar_t* contentType);
    void Changed(const std::string& part) { changed_.insert(part); }
    /// Writes the attributes of a new element in the order packages give them.
    void KeepOrder(const pptx::DOMElement* element, std::initializer_list<const wchar_t*> names);

    // Reading.
    CMaster& MasterOf(CPresentation& presentation, const std::string& part);
    CCustomLayout& LayoutOf(CPresentation& presentation, const std::string& part);
    void ReadShapes(const pptx::DOMElement* tree, CShapes& shapes, std::vector<pptx::SShapeLink>& links,
                    pptx::ShapeIds& ids);
    /// The shapes and animations of a master or layout, which Save never changes.
    void ReadPage(const pptx::DOMElement* root, CShapes& shapes, CTimeLine* timeLine);
    void ReadTags(const std::string& owner, const pptx::DOMElement* container, CTags& tags, pptx::STags& record);
    void ReadSlide(CPresentation& presentation, LONG id, const std::string& part);

    // Writing.
    void SaveTags(const std::string& owner, pptx::DOMElement* container,
                  std::initializer_list<const wchar_t*> followers, const CTags& tags, pptx::STags& record);
    void SaveTransition(pptx::SSlideRecord& record);
    void SaveTexts(const std::string& part, std::vector<pptx::SShapeLink>& links);
    void SaveNotes(pptx::SSlideRecord& record);
    /// For a package without one, which a new notes page needs.
    void AddNotesMaster();
    void SaveSlideOrder(CPresentation& presentation);

    msxml::XercesScope xerces_;
    std::string path_;
    std::unique_ptr<pptx::CZipReader> zip_;
    std::set<std::string> entries_;
    /// The order of the attributes of every part read, for writing them back so.
    msxml::AttributeOrder order_;
    /// One parser for every part: making one costs more than parsing a small part.
    msxml::OrderedParser parser_{order_};
    std::map<std::string, pptx::DocumentPtr> parts_;
    /// The relationships of each part asked about, by the part ("" for the package).
    std::map<std::string, std::vector<SRelationship>> relationships_;
    /// New parts that are byte copies of others.
    std::map<std::string, std::string> copies_;
    std::set<std::string> changed_;
    std::string main_;
    std::string notesMaster_;
    float slideWidth_ = 720;
    float slideHeight_ = 540;
    pptx::STags tags_;
    std::vector<pptx::SSlideRecord> slides_;
    std::map<std::string, CComPtr<CMaster>> masters_;
    std::map<std::string, CComPtr<CCustomLayout>> layouts_;
};

} // namespace ppt
