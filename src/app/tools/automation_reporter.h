#pragma once

#include <string_view>

/// Where an automated run hands in its report. No build sends one anywhere.
class AutomationReporter {
public:
    struct Report {};

    static void SendAutomationReport(std::string_view /*email*/, std::string_view /*pwd*/, const Report& /*report*/) {}
};
