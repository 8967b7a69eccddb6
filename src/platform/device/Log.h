#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace vantorra {

/// One client's log. Tokens, tickets and passwords never go into it.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view line)>;

    /// Without a sink, lines are not even formatted.
    explicit Log(Sink sink = {}) : sink(std::move(sink)) {}

    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... args) const {
        write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void warning(fmt::format_string<Args...> format, Args&&... args) const {
        write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) const {
        write(Level::Error, format, fmt::make_format_args(args...));
    }

private:
    void write(Level level, fmt::string_view format, fmt::format_args args) const {
        if (sink) sink(level, fmt::vformat(format, args));
    }

    Sink sink;
};

}  // namespace vantorra
