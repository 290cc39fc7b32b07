#pragma once

// The wrappers of PowerPoint's automation objects refer to each other a lot;
// headers name them through here and include only what they hold by value.

#include <com/com_ptr.h>
#include <powerpoint/object_model.h>

#include <boost/shared_ptr.hpp>

namespace genswf {

class CBaseException;
class CPPTException;
template <class T>
class CPpt;
class CPPTApplication;
class CPptPresentations;
class CPptPresentation;
class CPptSlides;
class CPptSlide;
class CPptSlideShowTransition;
class CPptPageSetup;
class CPptTiming;
class CPptPlaceholderFormat;
class CPptShape;
class CPptShapes;
class CPptTextFrame;
class CPptTextRange;
class CPptTimeLine;
class CPptSequence;
class CPptEffect;
class CPptEffectInformation;
class CPptEffectParameters;
class CPptDesign;
class CPptMaster;
class CPptCustomLayout;
class CPptCustomLayoutDispatch;
class CPptTags;
class CPptSlideRange;
class CPptHyperlinks;

} // namespace genswf
