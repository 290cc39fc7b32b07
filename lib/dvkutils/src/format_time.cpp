/*
 * Splits a millisecond count by integer division and joins the parts into text; FormatTime chooses
 * which parts to show and leaves the joining to FormatTimeParts.
 */
#include <dvkutils/format_time.h>

#include <dvkutils/string_utils.h>

std::wstring IntToPaddedString(std::uint32_t value, bool pad)
{
    std::wstring text = dvkutils::uint_to_string(value);
    if (pad && text.size() < 2)
        text.insert(0, L"0");
    return text;
}

std::wstring FormatTimeParts(std::uint32_t milliseconds, bool show_hours, bool pad_hours, bool show_minutes,
                             bool show_fraction, bool /*pad_minutes: minutes always have two digits*/, bool pad_seconds,
                             bool hundredths)
{
    const std::uint32_t hours = milliseconds / 3600000;
    const std::uint32_t minutes = (milliseconds / 1000 % 3600) / 60;
    const std::uint32_t seconds = milliseconds / 1000 % 60;
    // Hundredths are padded later because 40 ms gives 4, which must read ".04"; tenths are a
    // single digit anyway.
    const std::uint32_t fraction = hundredths ? (milliseconds % 1000) / 10 : (milliseconds % 1000) / 100;

    std::wstring text;
    if (show_hours)
        text += IntToPaddedString(hours, pad_hours) + L":";
    if (show_minutes)
        text += IntToPaddedString(minutes, true) + L":";
    text += IntToPaddedString(seconds, pad_seconds);
    if (show_fraction)
        text += L"." + IntToPaddedString(fraction, hundredths);
    return text;
}

std::wstring FormatTime(std::uint32_t milliseconds, bool hundredths)
{
    const std::uint32_t hours = milliseconds / 3600000;
    const std::uint32_t minutes = (milliseconds / 1000 % 3600) / 60;
    // An hour shows the minutes even when they are 0, and shown minutes pad the seconds: 65040 ms
    // with hundredths splits into 1, 5 and 4, giving "01:05.04".
    const bool show_minutes = hours != 0 || minutes != 0;
    return FormatTimeParts(milliseconds, hours != 0, false, show_minutes, true, true, show_minutes, hundredths);
}
