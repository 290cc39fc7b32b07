#pragma once

// Slide pictures, for Slide.Export and the slide show.

#include <powerpoint/standin/object.h>
#include <win32/user_types.h>

namespace ppt {

/// Slide.Export: the slide's picture as a PNG file. `presentation` is the
/// slide's, null for an orphaned slide.
HRESULT ExportSlidePicture(CSlide& slide, CPresentation* presentation, BSTR fileName, BSTR filterName, LONG width,
                           LONG height);
/// Draws the slide's picture into `dc`, which has a 32-bit top-down DIB
/// section of `width` x `height` selected whose pixels are `bits`: the page of
/// the presentation's file where it has one, else a sketch of what the model
/// knows.
void DrawSlidePicture(CSlide& slide, CPresentation* presentation, HDC dc, void* bits, LONG width, LONG height);

} // namespace ppt
