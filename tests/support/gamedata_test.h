#pragma once

#include "base/json_binding.h"
#include "client/data/model/account/user_stat.h"
#include "client/data/tables/gamedata_wrapper.h"
#include "tests/support/engine_test.h"

/// The engine with the starter tables, the English texts and a signed-in player of level 1, all without a network.
/// The managers lie on `Host`, where a test adds any others that it needs.
class GamedataTest : public virtual EngineTest {
public:
    /// The document that the local back end serves, read from content/.
    static base::Json StarterDocument();

    /// Adds a row, given in YAML, or changes the given columns of the row with its key:
    /// `SetRow("gems", "{id: gem_ruby_1, str: 50}")`. Records keep any rows that they hold already.
    void SetRow(std::string_view table, std::string_view yaml);
    /// Replaces all rows of a table: `SetRows("hazards", "[{id: fog, mod: 5}]")`.
    void SetRows(std::string_view table, std::string_view yaml);
    void SetConstant(std::string_view key, const base::Json& value);

    /// A record, from YAML with the server's keys.
    template<class T>
    static Ptr<T> Make(std::string_view yaml)
    {
        return base::FromJson<Ptr<T>>(base::Json::ParseYaml(yaml, "test"));
    }

    Ref<SceneObject> Host;
    Ptr<UserStat> Player;

protected:
    GamedataTest();

private:
    void Reload(std::string_view table);

    base::Json _document;
};
