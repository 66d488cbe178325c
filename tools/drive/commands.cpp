/*
 * Reads commands from a stream, one a line, and turns each into a call on the driver, the duelist,
 * the monkey or the sandbox server. The first word picks a row of the command table, and that
 * row's function takes what it needs from the same argument object, which shrinks as it is read.
 * Whatever fails on the way throws, and the loop in RunCommands turns the exception into a single
 * error line and goes on with the next command. The help text is built from the same table.
 */
#include "tools/drive/commands.h"

#include "base/error.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/scene/time.h"
#include "platform/net/network.h"
#include "tools/drive/driver.h"
#include "tools/drive/duelist.h"
#include "tools/drive/monkey.h"
#include "tools/drive/server_control.h"

#include <cmath>
#include <fmt/core.h>
#include <iostream>
#include <limits>

namespace drive {
namespace {

// Inclusive, and applied to the absolute value: 100000 passes and -100001 does not. It bounds what
// TrailingNumber returns, so the rate for `fps` fits an int once rounded.
constexpr double LargestNumber = 100'000;
// The most actions the monkey plays between two progress lines.
constexpr int MonkeyStretch = 1000;

/// What is left of a command line. A name with blanks needs quotes only where another name or a text follows it.
class Arguments {
public:
    // Trimming here means that an empty rest is the same as no arguments, which Word, LastName and
    // End all rely on.
    explicit Arguments(std::string_view line)
        : _rest(base::Trim(line))
    {
    }

    // Takes one argument from the front. From `"Play Button" Slot 2` it returns Play Button
    // without the quotes and leaves `Slot 2`. A pair of quotes with nothing inside counts as an
    // argument that is empty, not as a missing one.
    std::string Word()
    {
        if (_rest.empty())
            throw base::Error("an argument is missing");
        const bool quoted = _rest.starts_with('"');
        const size_t end = quoted ? _rest.find('"', 1) : _rest.find_first_of(base::WhiteSpace);
        if (quoted && end == _rest.npos)
            throw base::Error("a quote is not closed");
        const std::string word = quoted ? _rest.substr(1, end - 1) : _rest.substr(0, end);
        // The character at `end` is the closing quote or the blank, so the rest starts one behind
        // it. Only an unquoted last word has no such character, and then nothing is left.
        _rest = end == _rest.npos ? "" : base::TrimStart(_rest.substr(end + 1));
        return word;
    }

    // Hands over everything as it stands, quotes included, and leaves nothing behind. The result
    // may be empty.
    std::string Text() { return std::exchange(_rest, ""); }

    // An unquoted rest is taken whole, blanks and all, so this has to come after every other
    // argument has been taken. Behind a closing quote nothing more may follow.
    std::string LastName()
    {
        // An empty rest goes on to Word, which reports the missing argument.
        if (!_rest.empty() && !_rest.starts_with('"'))
            return Text();
        const std::string name = Word();
        End();
        return name;
    }

    /// Takes the last word if it is a number, and if so many words stay in front of it.
    std::optional<double> TrailingNumber(bool afterName = true)
    {
        const size_t blank = _rest.find_last_of(base::WhiteSpace);
        // After a name there has to be a blank, so in `wait 5` the 5 stays a name. Without a name
        // there must be none, so `run 5 6` yields no number. Either way the rest is left
        // untouched.
        if (afterName == (blank == _rest.npos))
            return std::nullopt;
        // With no blank, `blank + 1` wraps around to 0 and the whole rest is parsed. In `wait Main
        // Menu 5` the part behind the last blank is 5, and `Main Menu` stays for LastName.
        const std::optional<double> number = base::ParseDouble(_rest.substr(blank + 1));
        if (!number)
            return std::nullopt;
        // Written as a negation so that NaN, for which every comparison is false, is refused along
        // with the infinities.
        if (!(std::abs(*number) <= LargestNumber))
            throw base::Error("the number is out of range");
        _rest = afterName ? base::TrimEnd(_rest.substr(0, blank)) : "";
        return number;
    }

    // Makes a surplus argument an error instead of ignoring it.
    void End() const
    {
        if (!_rest.empty())
            throw base::Error(fmt::format("\"{}\" is one argument too many", _rest));
    }

private:
    // Has no blanks at either end: the constructor trims both, Word trims the new start and
    // TrailingNumber the new end.
    std::string _rest;
};

// For numbers without a default. TrailingNumber also returns nothing for a word that is no number,
// so `run fast` is reported as a missing number.
double Required(std::optional<double> number)
{
    if (!number)
        throw base::Error("a number is missing");
    return *number;
}

// Required throws on an empty optional, so the last line is reached only with a value. Zero is
// allowed.
double Duration(std::optional<double> number)
{
    if (Required(number) < 0)
        throw base::Error("a time cannot be negative");
    return *number;
}

// Has to run before LastName, which would swallow the number as part of the name. `wait Door 5`
// gives 5, `wait Door` the default of 60.
double Timeout(Arguments& arguments)
{
    return Duration(arguments.TrailingNumber().value_or(Driver::DefaultTimeout));
}

// One row of the table. Name is compared exactly, while Takes and Does serve only the help text
// and check nothing. Run is a plain function pointer, so its lambda cannot capture anything and
// gets all it works on as parameters.
struct Command {
    std::string_view Name;
    std::string_view Takes;
    std::string_view Does;
    void (*Run)(Arguments&, std::ostream&);
};

// The help lists the rows in this order. Each function reads its arguments in an order that leaves
// the greedy call, LastName or Text, for the end: numbers come off the back first, and a first
// name off the front.
constexpr Command Commands[] = {
    {"wait", "NAME [SECONDS]", "runs the game until the object is visible",
        [](Arguments& arguments, std::ostream&) {
            const double timeout = Timeout(arguments);
            Driver::Wait(arguments.LastName(), timeout);
        }},
    {"gone", "NAME [SECONDS]", "runs the game until it no longer is",
        [](Arguments& arguments, std::ostream&) {
            const double timeout = Timeout(arguments);
            Driver::WaitUntilGone(arguments.LastName(), timeout);
        }},
    {"run", "SECONDS", "lets game time pass, which it only does during commands",
        [](Arguments& arguments, std::ostream&) { Driver::Run(Duration(arguments.TrailingNumber(false))); }},
    {"patience", "SECONDS",
        "sets how long, in real time, game time waits for a server in another process before it runs on without it "
        "(20 at first)",
        [](Arguments& arguments, std::ostream&) {
            platform::Network::SetPatience(Required(arguments.TrailingNumber(false)));
        }},
    {"fps", "RATE", "sets how many frames make a second, once the game has started",
        [](Arguments& arguments, std::ostream&) {
            // Rates that round to less than 1, negative ones too, become 1.
            engine::Time::SetTargetFrameRate(std::max(base::RoundToInt(Required(arguments.TrailingNumber(false))), 1));
        }},
    {"tap", "NAME", "presses and lets go at the object's place on the screen",
        [](Arguments& arguments, std::ostream&) { Driver::Tap(arguments.LastName()); }},
    {"hold", "NAME SECONDS", "presses for that long",
        [](Arguments& arguments, std::ostream&) {
            // A lone word counts as the name, so `hold Door` fails here for want of a number,
            // before anything is pressed.
            const double seconds = Duration(arguments.TrailingNumber());
            Driver::Hold(arguments.LastName(), seconds);
        }},
    {"drag", "NAME NAME", "drags from the one to the other",
        [](Arguments& arguments, std::ostream&) {
            // Read in a statement of its own because C++ does not fix the order in which the
            // arguments of a call are evaluated. This first name needs quotes if it has blanks,
            // the second does not: `drag "Card 1" Enemy Slot`.
            const std::string from = arguments.Word();
            Driver::Drag(from, arguments.LastName());
        }},
    {"wheel", "NAME STEPS", "turns the wheel over it: up or in for positive steps",
        [](Arguments& arguments, std::ostream&) {
            // Not a Duration, since a negative number is meaningful here and turns the wheel the
            // other way.
            const double steps = Required(arguments.TrailingNumber());
            Driver::Wheel(arguments.LastName(), static_cast<float>(steps));
        }},
    {"type", "NAME TEXT", "replaces the text of an input field and presses Enter",
        [](Arguments& arguments, std::ostream&) {
            const std::string name = arguments.Word();
            Driver::Type(name, arguments.Text());
        }},
    {"back", "", "presses the back key",
        [](Arguments& arguments, std::ostream&) {
            // Checked first, so `back twice` fails without pressing anything.
            arguments.End();
            Driver::Back();
        }},
    {"key", "KEY", "presses a key: space, tab, return or a digit",
        [](Arguments& arguments, std::ostream&) { Driver::PressKey(arguments.LastName()); }},
    {"tree", "[rects [all]]",
        "lists what shows text or takes a tap: path, \"tap\" or \"-\", with \"rects\" what it draws as x,y,w,h, text; "
        "\"all\" adds each picture, as \"pic\"",
        [](Arguments& arguments, std::ostream& answers) {
            const std::string rest = arguments.Text();
            if (!rest.empty() && rest != "rects" && rest != "rects all")
                throw base::Error(fmt::format("\"{}\" is neither \"rects\", \"rects all\" nor nothing", rest));
            // After the check above, any text that is left starts with "rects", so being non-empty
            // is enough to ask for rectangles.
            answers << Driver::TreeText(!rest.empty(), rest == "rects all");
        }},
    {"rect", "NAME", "prints x y w h: the pixels from the top left that the object and all below it draw",
        [](Arguments& arguments, std::ostream& answers) {
            const engine::Rect drawn = Driver::RectOf(arguments.LastName());
            answers << fmt::format("{} {} {} {}\n", base::RoundToInt(drawn.x), base::RoundToInt(drawn.y),
                base::RoundToInt(drawn.width), base::RoundToInt(drawn.height));
        }},
    {"shot", "FILE.png", "saves the screen",
        [](Arguments& arguments, std::ostream&) { Driver::Shot(arguments.LastName()); }},
    {"film", "FILE.ogv SECONDS", "runs for that long and saves the screen as a movie",
        [](Arguments& arguments, std::ostream&) {
            const double seconds = Duration(arguments.TrailingNumber());
            Driver::Film(arguments.LastName(), seconds);
        }},
    {"seek", "HERO", "starts looking for a live opponent, as the arena's battle button does",
        [](Arguments& arguments, std::ostream&) { Duelist::Seek(arguments.LastName()); }},
    {"fight", "SECONDS", "runs for that long, and taps a target and a card in each of the hero's turns",
        [](Arguments& arguments, std::ostream&) { Duelist::Fight(Duration(arguments.TrailingNumber(false))); }},
    {"think", "SECONDS", "sets how long `fight` waits in each of the hero's turns before it plays (1.5 at first)",
        [](Arguments& arguments, std::ostream&) {
            Duelist::SetThinkingTime(Duration(arguments.TrailingNumber(false)));
        }},
    {"battle", "", "prints where the battle stands, as one line of JSON",
        [](Arguments& arguments, std::ostream& answers) {
            arguments.End();
            answers << Duelist::Report().Write() << '\n';
        }},
    {"monkey", "SEED COUNT [on]",
        "plays as a careless player; fails where it gets stuck, and at an error unless \"on\" lists them and goes on",
        [](Arguments& arguments, std::ostream& answers) {
            // Both numbers come off the front because the optional "on" may follow them. They
            // bypass the limit in TrailingNumber and get their own check below.
            const double seed = Required(base::ParseDouble(arguments.Word()));
            const double count = Required(base::ParseDouble(arguments.Word()));
            // Converting a double that does not fit into uint32_t is undefined, so the seed is
            // held to 0 through 4294967295. The negations refuse NaN as well.
            if (!(seed >= 0 && seed <= std::numeric_limits<uint32_t>::max()) || !(count >= 0))
                throw base::Error("the seed or the count is out of range");
            const std::string rest = arguments.Text();
            if (!rest.empty() && rest != "on")
                throw base::Error(fmt::format("\"{}\" is neither \"on\" nor nothing", rest));
            Monkey monkey(static_cast<uint32_t>(seed));
            int errors = 0;
            if (rest == "on") {
                // Set only for "on". It prints each report at once and counts it, and the count
                // decides after the last stretch whether the command failed.
                monkey.OnError = [&](const std::string& report) {
                    answers << report << std::endl;
                    ++errors;
                };
            }
            // A long run tells how far it has come.
            for (int left = base::RoundToInt(count); left > 0; left -= MonkeyStretch) {
                // A count of 2500 is played as 1000, 1000 and 500, with a progress line after
                // each. A count of 0 plays and prints nothing.
                monkey.Play(std::min(left, MonkeyStretch));
                answers << fmt::format("{} actions, {} restarts", monkey.ActionsDone(), monkey.Restarts()) << std::endl;
            }
            // Even with "on" the command ends in an error if anything was logged, but only after
            // all actions have been played.
            if (errors > 0)
                throw base::Error(fmt::format("the game logged {} errors", errors));
        }},
    {"server", "WHAT",
        "the built-in sandbox: \"away\" answers nothing and drops the sockets, \"back [http]\" answers again (refusing "
        "sockets with http) and ends all planned faults, \"slow PATH SECONDS\" delays the next answer to that path, "
        "\"heard [PATH]\" prints the requests (to it) and logins heard",
        [](Arguments& arguments, std::ostream& answers) { ServerControl::Run(arguments.Text(), answers); }},
    {"show", "ID", "ends the game and shows one template or scene alone",
        [](Arguments& arguments, std::ostream&) { Driver::Show(arguments.LastName()); }},
    {"portraits", "FOLDER", "ends the game and saves the portraits of all figures",
        [](Arguments& arguments, std::ostream&) { Driver::Portraits(arguments.LastName()); }},
};

// The reference points into the constant table, so it stays valid for as long as the program runs.
const Command& FindCommand(std::string_view name)
{
    const Command* found = std::ranges::find(Commands, name, &Command::Name);
    if (found == std::end(Commands))
        throw base::Error(fmt::format("\"{}\" is no command; see --help", name));
    return *found;
}

}  // namespace

std::string CommandHelp()
{
    std::string help = "Commands, one a line on standard input. NAME is an object's name or the end of its path:\n";
    // Names are padded to 10 characters and arguments to 18. A longer entry is not cut but pushes
    // the rest of its line to the right.
    for (const Command& command : Commands)
        help += fmt::format("  {:<10}{:<18}{}\n", command.Name, command.Takes, command.Does);
    return help;
}

// Blank lines get no answer, so whoever pairs answers with commands must not count them. One
// failure makes the result false, yet the lines after it are still carried out.
bool RunCommands(std::istream& commands, std::ostream& answers, const std::function<void()>& startGame)
{
    bool started = false;
    bool allWentWell = true;
    for (std::string line; std::getline(commands, line);) {
        if (base::IsBlank(line))
            continue;
        // Reading the name, finding the command, starting the game and running it all lie inside,
        // so a failure in any of them is answered on its own line.
        try {
            Arguments arguments(line);
            const Command& command = FindCommand(arguments.Word());
            // The flag is set by the first known command, whichever it is: after a leading `show`,
            // later commands do not start the game either. An unknown command throws one line
            // earlier and leaves the flag as it was.
            if (!std::exchange(started, true) && command.Name != "show" && command.Name != "portraits")
                startGame();
            command.Run(arguments, answers);
            // The flush matters to a program that waits for this line before it sends its next
            // command.
            answers << "ok" << std::endl;
        } catch (const std::exception& failure) {
            // Line breaks in the message become blanks, so the answer still ends in exactly one
            // closing line.
            answers << "error: " << base::Replace(failure.what(), "\n", " ") << std::endl;
            allWentWell = false;
        }
    }
    return allWentWell;
}

}  // namespace drive
