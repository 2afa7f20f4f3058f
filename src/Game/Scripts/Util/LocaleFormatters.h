#pragma once

#include "Platform/Text/Localization.h"

/// `{variable:ago()}`: minutes as "3 hours ago".
class LocaleDateAgoFormatter : public engine::Formatter {
public:
    std::vector<std::string> DefaultNames() const override { return {"ago"}; }
    bool TryEvaluateFormat(const engine::FormattingInfo& info) const override;

    static std::string MinutesToAgo(int minutes);
};

/// `{variable:dateformat()}`: a date's text as "Today", "Monday" or "05 March". Options are a pattern for
/// `Culture::Date`, in which ";" stands for ":".
class LocaleGroupDateFormatter : public engine::Formatter {
public:
    std::vector<std::string> DefaultNames() const override { return {"dateformat"}; }
    bool TryEvaluateFormat(const engine::FormattingInfo& info) const override;
};

/// `{variable:short()}`: 1500000 as "1.5M".
class LocaleShortNumberFormatter : public engine::Formatter {
public:
    std::vector<std::string> DefaultNames() const override { return {"short"}; }
    bool TryEvaluateFormat(const engine::FormattingInfo& info) const override;
};

/// `{variable:fromSeconds()}` and its siblings: 3725 as "01:02:05".
/// The variable is a 32-bit integer, for ticks a 64-bit one; any other counts as 0.
class LocaleTimeSpanFormatter : public engine::Formatter {
public:
    std::vector<std::string> DefaultNames() const override;
    bool TryEvaluateFormat(const engine::FormattingInfo& info) const override;
};

/// Makes the four known to the format strings. Call it before any label is shown.
void RegisterLocaleFormatters();
