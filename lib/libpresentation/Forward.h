#pragma once

// The model's and the serializers' interfaces refer to one another; headers
// that only pass them around include this instead of their definitions.

namespace libpresentation {

class ISerializerAnimationStep;
class ISerializerPresentation;
class ISerializerSlide;
class ISerializerTags;

class ISlide;
class ISlideAnimationStep;
class ISlideAnimationSteps;
class ISlides;
class ISlidesModified;

class INarration;
class IPresentation;

namespace media {

class IAudioDataReader;
class IAudioStream;
class IAudioTrack;
class IAudioTracks;
class IMediaTrack;
class IMediaTracks;
class IVideoStream;
class IVideoTrack;
class IVideoTracks;

} // namespace media

} // namespace libpresentation
