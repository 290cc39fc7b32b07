#pragma once

#include "Cached.h"
#include "Forward.h"

namespace genswf {

/// A slide's custom layout (PowerPoint 2007 and later).
class CPptCustomLayout {
public:
    virtual ~CPptCustomLayout() = default;

    /// MsoTriState.
    virtual int GetDisplayMasterShapes() = 0;
    /// Points.
    virtual float GetWidth() = 0;
    virtual float GetHeight() = 0;
    /// A new counted reference; null when the layout's object is not a Shapes.
    virtual CComPtr<PowerPoint::Shapes> GetShapesInterface() = 0;
    /// Empty when GetShapesInterface gives null.
    virtual boost::shared_ptr<CPptShapes> GetShapes() = 0;
    virtual CComPtr<PowerPoint2003::TimeLine> GetTimeLineInterface() = 0;
    virtual boost::shared_ptr<CPptTimeLine> GetTimeLine() = 0;
    virtual CComPtr<PowerPoint::Hyperlinks> GetHyperlinksInterface() = 0;
    virtual boost::shared_ptr<CPptHyperlinks> GetHyperlinks() = 0;
    virtual CComPtr<PowerPoint::ShapeRange> GetBackground() = 0;
};

/// The custom layout read late bound, property by name, through IDispatch:
/// the type libraries the system uses do not know the object.
class CPptCustomLayoutDispatch : public CPptCustomLayout {
public:
    static boost::shared_ptr<CPptCustomLayout> Create(IDispatch* layout);
    ~CPptCustomLayoutDispatch() override;
    CPptCustomLayoutDispatch(const CPptCustomLayoutDispatch&) = delete;
    CPptCustomLayoutDispatch& operator=(const CPptCustomLayoutDispatch&) = delete;

    /// Always -1, without asking PowerPoint.
    int GetDisplayMasterShapes() override;
    float GetWidth() override;
    float GetHeight() override;
    CComPtr<PowerPoint::Shapes> GetShapesInterface() override;
    boost::shared_ptr<CPptShapes> GetShapes() override;
    CComPtr<PowerPoint2003::TimeLine> GetTimeLineInterface() override;
    boost::shared_ptr<CPptTimeLine> GetTimeLine() override;
    CComPtr<PowerPoint::Hyperlinks> GetHyperlinksInterface() override;
    boost::shared_ptr<CPptHyperlinks> GetHyperlinks() override;
    CComPtr<PowerPoint::ShapeRange> GetBackground() override;

private:
    explicit CPptCustomLayoutDispatch(IDispatch* layout);
    float ReadFloat(const wchar_t* name, SCached<float>& cache);
    template <class I>
    CComPtr<I> ReadObject(const wchar_t* name, CComPtr<I>& cache);

    CComPtr<IDispatch> layout_;
    SCached<float> width_;
    SCached<float> height_;
    CComPtr<PowerPoint::Shapes> shapesInterface_;
    CComPtr<PowerPoint2003::TimeLine> timeLineInterface_;
    CComPtr<PowerPoint::Hyperlinks> hyperlinksInterface_;
    CComPtr<PowerPoint::ShapeRange> backgroundInterface_;
    boost::shared_ptr<CPptShapes> shapes_;
    boost::shared_ptr<CPptTimeLine> timeLine_;
    boost::shared_ptr<CPptHyperlinks> hyperlinks_;
};

} // namespace genswf
