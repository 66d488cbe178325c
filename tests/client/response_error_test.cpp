/*
 * Checks how a ResponseError is sorted: whether the server has given its final word on a request,
 * and whether an error's message means that the server is away.
 */
#include "client/response_error.h"

#include <gtest/gtest.h>

namespace {

Ptr<ResponseError> WithStatus(int status)
{
    return New<ResponseError>(ResponseError{.statusCode = status});
}

TEST(ResponseErrors, OnlyATakenRequestOrTheServersRefusalOfItForGoodIsItsVerdict)
{
    EXPECT_TRUE(IsVerdict(nullptr));
    // 419 still counts as a verdict, while 399 and 420 in the list below do not.
    for (const int status : {400, 403, 404, 409, 419})
        EXPECT_TRUE(IsVerdict(WithStatus(status))) << status;
    // Unanswered, or turned away for the session or the server's own trouble: the same request may still be taken.
    for (const int status : {0, 399, 420, 430, 440, 450, 460, 500, 503})
        EXPECT_FALSE(IsVerdict(WithStatus(status))) << status;
}

TEST(ResponseErrors, WhatTheRequestLayerFindsOfAServerAwayTellsNoMore)
{
    // TellsServerAway is given the message alone, so these errors must be recognisable by their
    // text.
    for (const auto& away : {ResponseError::TimedOut(), ResponseError::NoConnection(),
             ResponseError::SilentSocketIOError(), ResponseError::ServerUnavailable(503)})
        EXPECT_TRUE(ResponseError::TellsServerAway(away->message)) << away->message;
    for (const auto& other : {ResponseError::ParsingError(), ResponseError::Aborted()})
        EXPECT_FALSE(ResponseError::TellsServerAway(other->message)) << other->message;
}

}  // namespace
