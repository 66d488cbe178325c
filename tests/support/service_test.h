#pragma once

#include "tests/support/client_test.h"

/// For the tests of a service and its handlers in the sandbox.
class ServiceTest : public SignedInTest {
public:
    /// How a call must travel.
    enum class Transport { Any, SocketOnly, HttpOnly };

    /// What one call of a service must put on the wire.
    struct ExpectedRequest {
        std::function<void()> Call;
        /// Empty for a call that only travels over the socket, where there is no verb.
        std::string Method;
        std::string Path;
        /// "[]" for a body that is a list.
        List<std::string> BodyKeys;
        Transport Way = Transport::Any;
    };

    /// A completion of any kind.
    static constexpr auto Ignore = [](auto...) {};

    /// Makes each call, over HTTP so that its verb shows, unless it only travels over the socket. The sandbox must know
    /// the path, but does not serve it: the answer is a success without a result.
    void ExpectRequests(const List<ExpectedRequest>& table);

private:
    void Expect(const ExpectedRequest& expected);
};
