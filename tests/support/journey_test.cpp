#include "tests/support/journey_test.h"

#include "app/application.h"
#include "engine/scene/frame.h"

void JourneyTest::Start()
{
    Options.Server = _server.ConfigurationUrl();
    Application::Prepare(Options);
    Application::Boot(Options);
}

void JourneyTest::Restart()
{
    engine::Shutdown();
    Start();
}

void JourneyTest::Tap(std::string_view name)
{
    WaitUntilTappable(name);
    Driver::Tap(name);
}

void JourneyTest::Type(std::string_view name, std::string_view text)
{
    WaitUntilTappable(name);
    Driver::Type(name, text);
}
