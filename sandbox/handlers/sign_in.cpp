#include "base/text.h"
#include "platform/base64.h"
#include "platform/digest.h"
#include "platform/storage/settings.h"
#include "sandbox/accounts.h"
#include "sandbox/route.h"

namespace sandbox {
namespace {

constexpr int LinkCodeLifetime = 10 * 60;
constexpr size_t LinkCodeBytes = 5;

/// An account of an outside service. The sandbox asks nobody whether it is real.
struct Identity {
    /// Also the member of the user record that shows the link.
    std::string Service;
    std::string Id;
};

Identity Facebook(const Json& login)
{
    return {"facebook", platform::Sha256Hex(login.At("token").AsString())};
}

Identity GameCenter(const Call& call)
{
    return {"gamecenter", call["_gcInfo"].At("playerID").AsString()};
}

/// An auth code is the player's id, a colon, and whatever makes the code unique.
Identity Google(const Call& call)
{
    const std::string& code = call["_gpToken"].AsString();
    return {"google", code.substr(0, code.find(':'))};
}

std::string EmailAndPassword(const Call& call)
{
    return call["email"].AsString() + "\n" + call["password"].AsString();
}

std::string ScrambledBillingKey()
{
    const std::string pad = platform::Settings::GetString("billing.scrambling_pad");
    std::string key = "sandbox-billing-key";
    for (size_t i = 0; i < key.size() && !pad.empty(); ++i)
        key[i] ^= pad[i % pad.size()];
    return platform::ToBase64(key);
}

/// Ends every kind of login, and returns the user record. A caller who already has a token for the account keeps it.
Json SignIn(Call& call, const std::string& accountId)
{
    const bool hasToken = call.IsSignedIn() && call.Me().Id() == accountId;
    Require(call.ActAs(accountId), {"ID_ERROR_WRONG_LOGIN", Status::Unauthorized});
    const std::string token = hasToken ? call.Header("qel-token") : Accounts::IssueToken(call, accountId, "access");
    call.Attach("headers", Json::Object({{"token", token}, {"android-key", ScrambledBillingKey()}}));
    call.MarkAnswerSecret();

    for (const char* detail : {"tz", "platform", "lang", "country"})
        call.Me().User().Set(detail, call.Body()[detail]);
    Hook::RunAll(Moment::SignedIn, call);
    call.AttachUser();
    call.AttachStat();
    return call.Me().User();
}

void Link(Call& call, const Identity& identity)
{
    Require(!identity.Id.empty());
    const std::string owner = Accounts::Find(call, identity.Service, identity.Id);
    // Silent, because the client answers this by offering to switch accounts.
    Require(owner.empty() || owner == call.Me().Id(), {"ID_ERROR_ACCOUNT_IN_USE", Status::Conflict, Silent});
    Accounts::AddCredential(call, call.Me().Id(), identity.Service, identity.Id);
    call.Me().User().Set(identity.Service, Json::Object({{"id", identity.Id}}));
    call.Me().User().Set("guest", false);
}

/// An identity that is new here takes over the guest account of the device, or else gets a new account.
Json SignInAs(Call& call, const Identity& identity)
{
    if (const std::string owner = Accounts::Find(call, identity.Service, identity.Id); !owner.empty())
        return SignIn(call, owner);

    const bool isGuest = call.IsSignedIn() && call.Me().User()["guest"].AsBool();
    SignIn(call, isGuest ? call.Me().Id() : Accounts::Create(call));
    Link(call, identity);
    return call.Me().User();
}

Json CreateGuest(Call& call)
{
    call.MarkAnswerSecret();
    return Json::Object({{"token", Accounts::IssueToken(call, Accounts::Create(call), "guest")}});
}

void LogInAsGuest(Call& call)
{
    const std::string account = Accounts::Find(call, "guest", call.Header("qel-guest-token"));
    // Silent, because the client answers this by making a new guest.
    Require(!account.empty(), {"ID_ERROR_WRONG_LOGIN", Status::NotFound, Silent});
    SignIn(call, account);
}

void LogInWithToken(Call& call)
{
    SignIn(call, call.IsSignedIn() ? call.Me().Id() : "");
}

Json LogInWithPassword(Call& call)
{
    return SignIn(call, Accounts::Find(call, "password", EmailAndPassword(call)));
}

void Register(Call& call)
{
    const std::string& email = call["email"].AsString();
    Require(Accounts::Find(call, "email", email).empty(), {"ID_ERROR_ACCOUNT_IN_USE", Status::Conflict});
    call.ActAs(Accounts::Create(call));
    Accounts::AddCredential(call, call.Me().Id(), "email", email);
    Accounts::AddCredential(call, call.Me().Id(), "password", EmailAndPassword(call));
    call.Me().User().Set("email", email);
    call.Me().User().Set("guest", false);
}

Json MakeLinkCode(Call& call)
{
    const std::string code = base::ToUpper(base::ToHex(platform::RandomBytes(LinkCodeBytes)));
    Accounts::AddCredential(call, call.Me().Id(), "link", code);
    call.Me().Section("link_code_expiry") = call.Now() + LinkCodeLifetime;
    call.MarkAnswerSecret();
    return Json::Object({{"access_code", code}, {"expires_in", LinkCodeLifetime}});
}

/// Hands the caller's token to the account that made the code, which the next login then finds.
Json UseLinkCode(Call& call)
{
    const std::string& code = call["access_code"].AsString();
    const auto owner = call.FindPlayer(Accounts::Find(call, "link", code));
    if (!owner || call.Now() > owner->Section("link_code_expiry").AsInt64())
        return false;
    Accounts::RemoveCredential(call, "link", code);
    Accounts::AddCredential(call, owner->Id(), "access", call.Header("qel-token"));
    return true;
}

const Route Logins[] = {
    {"/user/guest", CreateGuest, Access::Anyone},
    {"/user/register", Register, Access::Anyone},
    {"/user/login", LogInWithPassword, Access::Anyone},
    {"/user/login/guest", LogInAsGuest, Access::Anyone},
    {"/user/login/token", LogInWithToken, Access::Anyone},
    {"/user/login/facebook", [](Call& call) { SignInAs(call, Facebook(call["facebook"])); }, Access::Anyone},
    {"/user/login/gamecenter", [](Call& call) { return SignInAs(call, GameCenter(call)); }, Access::Anyone},
    {"/user/login/play", [](Call& call) { return SignInAs(call, Google(call)); }, Access::Anyone},
};

const Route Links[] = {
    {"/user/link/facebook", [](Call& call) { Link(call, Facebook(call.Body())); }},
    {"/user/link/gamecenter", [](Call& call) { Link(call, GameCenter(call)); }},
    {"/user/link/google", [](Call& call) { Link(call, Google(call)); }},
    {"/user/getLinkAccountCode", MakeLinkCode},
    {"/user/consumeLinkAccountCode", UseLinkCode},
};

}  // namespace
}  // namespace sandbox
