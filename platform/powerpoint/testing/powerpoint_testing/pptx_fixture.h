#pragma once

// A small .pptx writer for the tests, and the fixture package it writes:
//
//   slide 256 "Welcome" (layout "Title and Content"): notes, tags, a 2010
//     transition (slow, 2 s) inside mc:AlternateContent, and a main sequence
//     of click/with/after effects with delays, a repeat with auto-reverse, a
//     by-word effect, a random effect and the body built paragraph by
//     paragraph, plus an interactive sequence started by a click on a shape;
//   slide 257 "Agenda": notes, a slide id tag, a plain cut transition (medium)
//     that advances after 3 s;
//   slide 258: hidden, on the "Blank" layout that hides the master's shapes,
//     without notes or tags, with a hidden shape;
//   slide 260: a copy of slide 257 with its own copies of the tag and notes parts.
//
// The layout "Title and Content" and the master have animations of their own.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fixture {

using Entries = std::vector<std::pair<std::string, std::string>>;

/// The fixture's entries, in the order they are written.
Entries Parts();
/// The fixture as a presentation that never had notes: no notes master, no notes pages.
Entries PartsWithoutNotes();
/// Appends a slide after the last one, on the "Title and Content" layout: `title`, a body point that
/// comes in on one click, a fade transition and a notes page of `notes`. Its id is 300 plus its number.
void AppendSlide(Entries& entries, const std::string& title, const std::vector<std::string>& notes);
/// Replaces the entry of that name, or appends it.
void Put(Entries& entries, const std::string& name, const std::string& bytes);
void Remove(Entries& entries, const std::string& name);
/// Replaces the first `from` in the entry of that name with `to`; throws std::logic_error when it has none.
void Replace(Entries& entries, const std::string& name, const std::string& from, const std::string& to);

void WriteZip(const std::filesystem::path& path, const Entries& entries);
/// Every entry of a zip file by name.
std::map<std::string, std::string> ReadZip(const std::filesystem::path& path);

} // namespace fixture
