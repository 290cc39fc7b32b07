/*
 * Keeps a presentation as plain objects: a presentation owns its slides, a slide owns its
 * animation steps, and both carry a tag map. Reads return the public fields as they stand at the
 * time of the call, so a test can also change a field after the model exists. Setters write the
 * same fields back, which lets a test see what the model stored. Counters and the export log are
 * mutable because the reads that update them are const.
 */
#pragma once

// Serializers that hold their values in memory, for building a model without
// a presentation application. Tests set the public fields before the model is
// made over them, and read the counters afterwards to see what the model read.

#include <libpresentation/Exception.h>
#include <libpresentation/ISerializerAnimationStep.h>
#include <libpresentation/ISerializerPresentation.h>
#include <libpresentation/ISerializerSlide.h>
#include <libpresentation/ISerializerTags.h>

#include <boost/ptr_container/ptr_vector.hpp>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace libpresentation::fake {

class CTags : public ISerializerTags {
public:
    // A missing tag yields an empty string and overwrites whatever the caller had in value, so it
    // looks the same as a tag stored with empty text.
    void GetTag(const std::wstring& name, std::wstring& value) const override
    {
        auto found = tags.find(name);
        value = found == tags.end() ? std::wstring() : found->second;
    }
    void SetTag(const std::wstring& name, const std::wstring& value) override { tags[name] = value; }
    void DeleteTag(const std::wstring& name) override { tags.erase(name); }

    std::map<std::wstring, std::wstring> tags;
};

class CAnimationStep : public ISerializerAnimationStep {
public:
    // In each initializer the outer name is the field and the inner one the parameter; the body
    // would see the parameters instead.
    CAnimationStep(std::uint32_t duration, std::wstring name) : duration(duration), name(std::move(name)) {}

    /// Throws "fake read failed" while `failingReads` is above 0, counting it down.
    std::uint32_t GetDuration() const override
    {
        // Counted before the failure check, so a failed read counts too: with failingReads at 1,
        // two calls throw once, return once and leave durationReads at 2.
        ++durationReads;
        if (failingReads > 0) {
            --failingReads;
            ThrowException(L"fake read failed");
        }
        return duration;
    }
    const std::wstring& GetName() const override
    {
        ++nameReads;
        return name;
    }

    std::uint32_t duration;
    std::wstring name;
    mutable int failingReads = 0;
    mutable int durationReads = 0;
    mutable int nameReads = 0;
};

class CSlide : public ISerializerSlide {
public:
    const std::wstring& GetSlideId() const override { return slideId; }
    const std::wstring& GetTitle() const override { return title; }
    const ISerializerTags& GetTags() const override { return tags; }
    ISerializerTags& GetTags() override { return tags; }
    // The path is logged even when exportSucceeds is false, so failed attempts can be checked as
    // well. No image is written and the requested size is ignored.
    bool ExportImage(const std::wstring& path, unsigned int, unsigned int) const override
    {
        exportedPaths.push_back(path);
        return exportSucceeds;
    }
    std::uint32_t GetTransitionDuration() const override
    {
        ++transitionReads;
        return transitionDuration;
    }
    bool IsCustomTransitionDurationAvailable() const override { return customTransitionDuration; }
    // Stores the value whatever customTransitionDuration says, and leaves durationDefaulted as the
    // test set it.
    void SetTransitionDuration(std::uint32_t milliseconds) override { transitionDuration = milliseconds; }
    const std::wstring& GetNotes() const override
    {
        ++notesReads;
        return notes;
    }
    void SetNotes(const std::wstring& text) override { notes = text; }
    bool IsHidden() const override
    {
        ++hiddenReads;
        return hidden;
    }
    bool IsDurationDefaulted() const override { return durationDefaulted; }
    unsigned int GetAnimationStepCount() const override { return static_cast<unsigned int>(steps.size()); }
    // The pointer refers to a step the slide owns, so callers must not delete it. An index past
    // the end throws from at() instead of returning null.
    const ISerializerAnimationStep* GetAnimationStep(unsigned int index) const override { return &steps.at(index); }
    void SetAdvanceTime(std::uint32_t milliseconds) override { advanceTime = milliseconds; }

    // Returns the slide so that calls can be chained. The step list takes ownership of the new
    // step.
    CSlide& AddStep(std::uint32_t duration, const std::wstring& name = std::wstring())
    {
        steps.push_back(new CAnimationStep(duration, name));
        return *this;
    }

    std::wstring slideId;
    std::wstring title;
    std::wstring notes;
    std::uint32_t transitionDuration = 0;
    bool customTransitionDuration = true;
    bool hidden = false;
    bool durationDefaulted = false;
    bool exportSucceeds = true;
    // Written by SetAdvanceTime and read directly by tests, as no getter here returns it.
    std::uint32_t advanceTime = 0;
    boost::ptr_vector<CAnimationStep> steps;
    CTags tags;
    mutable std::vector<std::wstring> exportedPaths;
    mutable int transitionReads = 0;
    mutable int notesReads = 0;
    mutable int hiddenReads = 0;
};

class CPresentation : public ISerializerPresentation {
public:
    unsigned int GetSlideCount() const override { return static_cast<unsigned int>(slides.size()); }
    const ISerializerSlide& GetSlide(unsigned int index) const override { return slides.at(index); }
    ISerializerSlide& GetSlide(unsigned int index) override { return slides.at(index); }
    const ISerializerTags& GetTags() const override { return tags; }
    ISerializerTags& GetTags() override { return tags; }
    float GetSlideWidth() const override { return slideWidth; }
    float GetSlideHeight() const override { return slideHeight; }
    std::wstring GetName() const override { return name; }
    std::wstring GetFullName() const override { return fullName; }
    void Save() override { ++saves; }

    /// Appends a slide with the transition and one step per duration; slide
    /// ids count from 256, as the application's own do.
    CSlide& AddSlide(std::uint32_t transitionDuration, std::initializer_list<std::uint32_t> stepDurations)
    {
        slides.push_back(new CSlide);
        CSlide& slide = slides.back();
        // The slide is already in the list, so the first one gets 1 + 255 = 256 and the second
        // 257.
        slide.slideId = std::to_wstring(slides.size() + 255);
        slide.transitionDuration = transitionDuration;
        for (std::uint32_t duration : stepDurations)
            slide.AddStep(duration);
        return slide;
    }

    // Holds pointers to the slides, so a reference returned by AddSlide stays valid while further
    // slides are added.
    boost::ptr_vector<CSlide> slides;
    CTags tags;
    float slideWidth = 720.0f;
    float slideHeight = 540.0f;
    std::wstring name = L"talk.pptx";
    std::wstring fullName;
    int saves = 0;
};

} // namespace libpresentation::fake
