/*
 * Builds object trees from YAML held in memory and checks how they are put together, cloned,
 * loaded as scenes and unloaded. A test adds files to the content index and reads the main one
 * through Build; references, short keys and listeners are resolved during that read, and a mistake
 * is thrown from it. Stove and Range carry one field for each kind of value under test, and Recipe
 * and Scroll stand for records and assets. Templates are kept apart from live objects: hooks do
 * not run on them.
 */
#include "base/type.h"
#include "engine/assets/asset_kind.h"
#include "engine/assets/content.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/scene_loading.h"
#include "engine/assets/short_key.h"
#include "tests/support/engine_test.h"
#include "tests/support/thrown_message.h"

namespace template_test {

using engine::Content::Template;
using engine::ContentIndex::Add;
using testing::ElementsAre;
using testing::HasSubstr;

// Works in two ways: written inline it belongs to the component that holds it, and loaded from a
// file it is a shared asset.
struct Recipe : base::Object {
    static void Describe(base::Type<Recipe>& type) { type.Field("Salt", &Recipe::Salt).Field("Next", &Recipe::Next); }

    int Salt = 0;
    Ptr<Recipe> Next;
};

// A plain struct without a description, so it cannot be read from YAML; its asset kind makes it
// from the bytes of a file.
struct Scroll {
    std::string Text;
};

const engine::AssetKind Scrolls{".scroll", [](const engine::ContentFile& file) { return New<Scroll>(file.Bytes()); }};
// Lets a template write `heat: 9` straight on an object, which gives that object a Stove with this
// Heat.
const engine::ShortKey HeatKey{"heat", "Stove.Heat"};

class Stove : public Component {
public:
    static void Describe(base::Type<Stove>& type)
    {
        type.Base<Component>()
            .Field("Heat", &Stove::Heat)
            .Field("Dish", &Stove::Dish)
            .Field("Menu", &Stove::Menu)
            .Field("Note", &Stove::Note)
            .Field("Rings", &Stove::Rings)
            .Field("Lit", &Stove::Lit)
            .OptionalField("m_Lid", &Stove::Lid)
            .Method("SetHeat", &Stove::SetHeat);
    }

    void SetHeat(int heat) { Heat = heat; }

    int Heat = 0;
    Ptr<Recipe> Dish;
    // May hold the same record as Dish, which a clone has to preserve.
    base::OrderedMap<std::string, Ptr<Recipe>> Menu;
    Ptr<Scroll> Note;
    List<Ref<SceneObject>> Rings;
    Event<int> Lit;
    // Without an entry in the template, this is looked up as an object named Lid. The field is
    // optional, so finding none leaves it empty and is no error.
    Ref<SceneObject> Lid;
    // This flag and the next are not described as fields, so cloning does not copy them.
    bool SawCook = false;
    bool Created = false;

private:
    // Looks for another object of the scene, which succeeds only if the whole scene stands before
    // the first hook runs.
    void OnCreated() override
    {
        Created = true;
        SawCook = SceneObject::Find("/Cook") != nullptr;
    }
};

class Range : public Stove {
public:
    static void Describe(base::Type<Range>& type) { type.Base<Stove>().Field("Oven", &Range::Oven); }

    // Required, unlike Lid: a Range that finds no Oven is an error.
    Ref<Stove> Oven;
};

class TemplateTest : public EngineTest {
protected:
    // Each call puts its text under the same id, so other files in a test can refer back to
    // `test/main`.
    static Ref<SceneObject> Build(std::string text)
    {
        Add("test/Main.yaml", std::move(text));
        return engine::Content::Read("test/main").As<SceneObject>();
    }

    static List<std::string> PathsIn(const Ref<SceneObject>& root)
    {
        return root->SelfAndDescendants().Map([](const Ref<SceneObject>& object) { return object->Path(); });
    }
};

TEST_F(TemplateTest, ChangesWhatItUsesAtAnyDepth)
{
    // Being partial, the kitchen may name a Door that it does not have. Its slot sends children
    // added by a user to Floor, and its key `dark` stands for two `active` settings at once.
    Add("test/kitchen.yaml", R"yaml(
partial: true
Stove: {Heat: 3, Lit: Door.SetHeat}
slot: Floor
keys: {dark: [Lamp/active, Floor/Mat/active]}
children:
  Floor: {children: {Mat: {}, Crumbs: {}, Lamp: {scale: 2}}}
)yaml");
    const Ref<SceneObject> root = Build(R"yaml(
use: test/kitchen
Range: {}
dark: false
remove: Crumbs
change: {Lamp: {position: {y: 4}}}
children:
  Oven: {heat: 9, before: Mat}
  Hatch: {name: Flap, Stove: {}, Stove#2: {}}
Stove: {Lit: Oven.SetHeat}
)yaml");
    // Crumbs is removed, Oven goes in before Mat, and Hatch appears under its given name, Flap.
    // The new children sit below Floor because of the slot.
    EXPECT_THAT(PathsIn(root),
        ElementsAre("Main", "Main/Floor", "Main/Floor/Oven", "Main/Floor/Mat", "Main/Floor/Lamp", "Main/Floor/Flap"));
    // The Range takes the place of the kitchen's Stove and is not added beside it, so Heat 3
    // carries over.
    ASSERT_EQ(root->GetComponents<Stove>().Count(), 1);
    EXPECT_EQ(root->GetComponent<Range>()->Heat, 3);
    EXPECT_EQ(root->GetComponent<Range>()->Oven->Heat, 9);
    EXPECT_EQ(root->FindDescendant("Flap")->GetComponents<Stove>().Count(), 2);

    const Ref<SceneObject> lamp = root->FindDescendant("Lamp");
    EXPECT_FALSE(lamp->IsActiveSelf() || root->FindDescendant("Mat")->IsActiveSelf());
    // Position (0, 4, 0) and scale (2, 2, 2) add up to (2, 6, 2): the change leaves the lamp's
    // scale as the kitchen set it.
    EXPECT_THAT(lamp->LocalPosition() + lamp->LocalScale(), IsNear(Vec3(2, 6, 2)));
}

TEST_F(TemplateTest, NamesMeanTheFilesOwnObjectsFirstAndThenTheNearest)
{
    Add("test/pot.yaml", "{Stove: {}, children: {Lid: {}}}");
    const Ref<SceneObject> root = Build(R"yaml(
Stove: {Rings: Ring*}
children:
  Pot: {use: test/pot}
  Shelf: {children: {Box: {children: {Lid: {}}}}}
  Ring: {repeat: 2}
  Pan: {Stove: {Rings: [., .., Pot/Lid, Ring2]}}
)yaml");
    const auto paths = [&](std::string_view object) {
        return root->FindChild(object)->GetComponent<Stove>()->Rings.Map([](auto ring) { return ring->Path(); });
    };
    // Pot's Lid is closer, but it belongs to another file. An object of the file itself wins,
    // however deep it lies.
    EXPECT_EQ(root->GetComponent<Stove>()->Lid->Path(), "Main/Shelf/Box/Lid");
    EXPECT_EQ(root->GetComponent<Stove>()->Rings.Count(), 2);
    EXPECT_EQ(root->FindChild("Pot")->GetComponent<Stove>()->Lid->Path(), "Main/Pot/Lid");
    // Pan has no Lid below it, and the ones elsewhere in the tree are not taken.
    EXPECT_FALSE(root->FindChild("Pan")->GetComponent<Stove>()->Lid);
    // `.` is the object itself and `..` its parent. The repeated Ring is numbered from the second
    // on, hence Ring2.
    EXPECT_THAT(paths("Pan"), ElementsAre("Main/Pan", "Main", "Main/Pot/Lid", "Main/Ring2"));
}

TEST_F(TemplateTest, OneIdGivesOneObjectAndTemplatesMayReferToEachOther)
{
    // Ids leave out the `bundles/` folder and ignore case, and a `.prefab` ending is accepted, so
    // three spellings in this test mean one file.
    Add("bundles/Test_Bundle/1.2_Other.yaml", "Stove: {m_Lid: test/main}");
    const Ref<SceneObject> root = Build("Stove: {m_Lid: test_bundle/1.2_other}");
    const Ref<SceneObject> other = Template("TEST_BUNDLE/1.2_Other.prefab");
    EXPECT_EQ(root->GetComponent<Stove>()->Lid, other);
    // Reading either file needs the other. The circle closes on the same two objects and makes no
    // further copies.
    EXPECT_EQ(other->GetComponent<Stove>()->Lid, root);
    EXPECT_FALSE(root->GetComponent<Stove>()->Created);
    // The other template lies outside the cloned tree, so the clone keeps pointing at it.
    EXPECT_EQ(Instantiate(root)->GetComponent<Stove>()->Lid, other);
}

TEST_F(TemplateTest, ACloneOwnsItsRecordsAndListenersAndSharesAssets)
{
    // Soup is an asset and is shared by clones, whereas the inline Dish that refers to it is
    // copied.
    Add("test/soup.asset.yaml", "{type: Recipe, Salt: 2}");
    Add("test/note.scroll", "Stir");
    const Ref<Stove> original = Build(R"yaml(
Stove: {Dish: {Salt: 1, Next: test/soup}, Note: test/note, Lit: [SetHeat, Lid.SetHeat(7)]}
children: {Lid: {Stove: {enabled: false}}}
)yaml")
                                    ->GetComponent<Stove>();
    // Two places now hold one record. The copy must have one record in both places as well, not
    // two equal ones.
    original->Menu["today"] = original->Dish;

    const Ref<Stove> live = Instantiate(original);
    live->SawCook = true;
    const Ref<Stove> copy = engine::Clone(live);
    EXPECT_EQ(copy->Object()->Name(), "Main(Clone)(Clone)");
    // Clone copies described fields and does not run OnCreated, so both flags are at their
    // defaults although SawCook was set on the source.
    EXPECT_FALSE(copy->SawCook || copy->Created);
    EXPECT_NE(copy->Dish, live->Dish);
    EXPECT_EQ(copy->Menu.At("today"), copy->Dish);
    EXPECT_EQ(copy->Dish->Next, engine::Content::Load<Recipe>("test/soup.asset"));
    EXPECT_EQ(copy->Note, original->Note);
    EXPECT_EQ(copy->Note->Text, "Stir");

    // The plain SetHeat listener receives the 4, and the one written with (7) passes its own
    // number. Both are bound to the copy's objects, so the heats in `live` stay 0. A disabled
    // component still hears the event.
    copy->Lit(4);
    EXPECT_EQ(copy->Heat, 4);
    EXPECT_EQ(copy->Lid->GetComponent<Stove>()->Heat, 7);
    EXPECT_FALSE(copy->Lid->GetComponent<Stove>()->IsEnabled());
    EXPECT_EQ(live->Heat + live->Lid->GetComponent<Stove>()->Heat, 0);
}

TEST_F(TemplateTest, ARecordStartsFromItsPreset)
{
    Add("test/recipes.data.yaml", "soup: {Salt: 2, Next: {Salt: 3}}");
    const Ref<Stove> stove = Build("Stove: {Dish: {use: test/recipes#soup, Salt: 5}}")->GetComponent<Stove>();
    // Salt is given beside the preset and wins over its 2; Next is not mentioned and comes from
    // the preset.
    EXPECT_EQ(stove->Dish->Salt, 5);
    EXPECT_EQ(stove->Dish->Next->Salt, 3);
}

TEST_F(TemplateTest, EveryMistakeIsAnErrorWithItsLineAndLeavesNothingBehind)
{
    Add("test/loop.asset.yaml", "{type: Recipe, Next: test/loop}");
    // Refers back to the main template, so a mistake in that one strikes while two templates are
    // half built.
    Add("test/back.yaml", "Stove: {m_Lid: test/main}");
    // Some names exist but do not fit the place: Stove is a class, though no Recipe, and
    // `test/back` is a template, though no asset. They are reported as absent.
    const std::pair<const char*, const char*> cases[] = {
        {"Stoove: {}", "Main.yaml:2: there is no class \"Stoove\""},
        {"Stove: {Heet: 1}", "Main.yaml:2: Stove has no field \"Heet\""},
        {"Stove: {Heat: hot}", "Main.yaml:2: expected"},
        {"Stove: [1]", "Main.yaml:2: expected"},
        {"Stove: {Dish: {Pepper: 1}}", "Main.yaml:2: Recipe has no field \"Pepper\""},
        {"Stove: {Dish: {use: test/none#soup}}", "Main.yaml:2: there is no preset"},
        {"Stove: {Dish: {type: Stove}}", "Main.yaml:2: there is no class \"Stove\""},
        {"Stove: {Dish: test/back}", "Main.yaml:2: there is no asset \"test/back\" of that kind"},
        {"Stove: {Dish: test/loop}", "loop.asset.yaml: the asset needs itself"},
        {"Stove: {m_Lid: test/back, Lit: Burn}", "Main.yaml:2: no component on or above Main has a method \"Burn\""},
        {"Stove: {m_Lid: Nowhere}", "Main.yaml:2: there is no object or asset \"Nowhere\""},
        {"Stove: {Rings: Ring*}", "Main.yaml:2: no SceneObject matches"},
        {"Range: {}", "Main.yaml:2: Range needs \"Oven\""},
        {"use: test/none", "Main.yaml:2: there is no template"},
        {"children: {Again: {use: test/main}}", "Main.yaml:2: test/Main.yaml uses itself"},
        {"change: {Lid: {}}", "Main.yaml:2: there is no \"Lid\" below Main"},
        {"colour: red", "Main.yaml:2: Main has no key \"colour\""},
        {"{keys: {a: a}, a: 1}", "Main.yaml:2: objects or keys are nested too deeply"},
        {"layer: 40", "Main.yaml:2: there is no layer 40"},
        {"partial: true", "Main.yaml:2: a partial template"},
        {"Stove: {Heat: [}", "Main.yaml:2:"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT(ThrownMessage([&] { Build(std::string("\n") + text); }), HasSubstr(message));
        // Checked after each case, as objects left over from one failure would remain for the
        // next.
        EXPECT_TRUE(engine::Scene::DetachedRoots().IsEmpty()) << text;
    }
}

TEST_F(TemplateTest, ASceneIsWholeBeforeItsFirstHookRuns)
{
    // Hob comes before Cook, so its hook would miss Cook if objects were woken as they were built.
    Add("test/Galley.scene.yaml", "children: {Hob: {Stove: {m_Lid: Cook}}, Cook: {}}");
    Add("test/Pantry.scene.yaml", "children: {Jar: {}}");
    const Ref<engine::Scene> galley = engine::LoadScene("galley");
    const Ref<Stove> stove = engine::FindComponent<Stove>();
    EXPECT_TRUE(stove->SawCook);
    EXPECT_EQ(stove->Lid, SceneObject::Find("/Cook"));

    engine::LoadScene("Pantry", engine::SceneMode::Additive);
    EXPECT_EQ(engine::Scene::Active(), galley);
    // Hob and Cook stay and Jar joins them; the additive load leaves the active scene as it was.
    EXPECT_EQ(SceneObject::LiveCount(), 3);
    engine::LoadScene("Pantry");
    // Without the additive mode, the load clears both scenes first, and a single new Jar remains.
    EXPECT_EQ(SceneObject::LiveCount(), 1);
}

TEST_F(TemplateTest, OnlyAssetsThatNothingHoldsAreSweptAway)
{
    Add("test/held.asset.yaml", "{type: Recipe}");
    Add("test/loose.asset.yaml", "{type: Recipe}");
    // A Ref does not keep an asset alive. This one survives because the template's Dish field
    // holds it.
    const Ref<Recipe> held = Build("Stove: {Dish: test/held}")->GetComponent<Stove>()->Dish;
    const Ref<Recipe> loose = engine::Content::Load<Recipe>("test/loose");
    // The loaded asset outlives the call with no holder of its own, until UnloadUnused sweeps it.
    ASSERT_TRUE(loose);
    engine::Content::UnloadUnused();
    EXPECT_TRUE(held);
    EXPECT_FALSE(loose);
}

}  // namespace template_test
