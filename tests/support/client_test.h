#pragma once

#include "client/client_manager.h"
#include "sandbox/server.h"
#include "tests/support/answer.h"
#include "tests/support/ui_test.h"

/// The game's managers and its window manager, without modes, before a sandbox of their own. Nobody is signed in yet,
/// so a test can first change the sandbox's tables or plan its faults.
class ClientTest : public UiTest {
public:
    /// A request as the sandbox heard it.
    struct Heard : sandbox::Request {
        double Seconds = 0;
    };

    static Ref<ClientManager> Manager() { return ClientManager::Instance(); }

    /// Connects, and runs frames until the login has ended. The player has already agreed to the consent prompt.
    void SignIn();
    /// Quits and makes the managers anew. What the device has stored, and the sandbox's accounts, stay.
    void Restart();

    /// Acts in the sandbox as a handler would, for the player who is signed in. The client learns nothing of it.
    void OnServer(const std::function<void(sandbox::Call&)>& work);
    /// Pushes an event to the player, and runs frames until it has been handled.
    void Push(const std::string& event, base::Json payload);

    /// The entries that show, such as "default_throbber_True".
    static std::vector<std::string> Throbbers();

    List<Heard> RequestsTo(std::string_view path) const;
    /// The newest request to the path. Throws when there was none.
    Heard LastRequestTo(std::string_view path) const { return RequestsTo(path).back(); }

    sandbox::Server Sandbox;
    List<Heard> Requests;
    /// The object that carries the managers.
    Ref<SceneObject> Host;

protected:
    ClientTest();

private:
    void CreateManagers();
};

/// The same with a new player, who is signed in when the test starts. `Requests` starts empty.
class SignedInTest : public ClientTest {
protected:
    void SetUp() override;
};
