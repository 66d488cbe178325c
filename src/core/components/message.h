#pragma once

#include "engine/scene/component.h"

/// The parts of a letter, for a designer to fill in on an object.
class Message : public Component {
public:
    static void Describe(base::Type<Message>& type);

    std::string SUBJECT_ID;
    std::string FROM_ID;
    std::string HEADER_URI;
    std::string BODY_TXT;
    std::string REWARDS_URI;
};
