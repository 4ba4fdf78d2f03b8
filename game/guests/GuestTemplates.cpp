/*
 * Assembles guests in code: Register stores builder lambdas as templates, and each builder fills
 * an empty root object with components and child shapes. BuildGuest makes the whole guest, with
 * collider, agent, movement, model swapper and patience ring, and puts the figure from
 * BuildVariant on a child. The same BuildVariant, run on a root of its own, makes the looks for
 * sun beds and gym places. The components find each other through plain pointers set here, so a
 * component must exist before another is pointed at it.
 */
#include "game/guests/GuestTemplates.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/NpcMovement.h"
#include "game/core/CircleLoader.h"
#include "game/economy/MoneyDropper.h"
#include "game/guests/FigureAttachments.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestAnimator.h"
#include "game/guests/GuestModelSwapper.h"
#include "game/guests/GuestVariant.h"
#include "game/guests/GuestVariantFabric.h"
#include "game/guests/GuestView.h"
#include "game/guests/VipGuest.h"
#include "game/ui/LookAtCamera.h"

namespace hotel {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// Position and size are local to the parent, so a shape follows whatever its parent is hung on.
GameObject* Shape(GameObject& parent, const char* name, PrimitiveType type, Vector3 at, Vector3 size,
                  Color color) {
    GameObject* object = parent.engine().CreateGameObject(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    object->transform().SetLocalScale(size);
    engine::MeshRenderer::AddPrimitive(*object, type, color);
    return object;
}

// The accessory, built around its own origin; it is hung on the head (or a hand) when the figure is built.
GameObject* Accessory(GameObject& model, const GuestLook& look, float h, FigureAttachments& attach) {
    // Without an accessory no object is made, and the null tells BuildVariant to leave the ammo
    // list empty.
    if (look.accessory.empty()) return nullptr;
    GameObject* holder = model.engine().CreateGameObject(look.accessory, &model.transform());
    const Color c = look.accessoryColor;
    // Headgear is placed in multiples of this height, which grows with the figure: at h = 2 it is
    // 0.24, so the hat's brim sits at 0.168 and its crown at 0.288.
    const float top = 0.12f * h;
    FigureAttachments::Part part = FigureAttachments::Part::Head;
    Vector3 offset;
    if (look.accessory == "Hat") {
        Shape(*holder, "Brim", PrimitiveType::Cylinder, {0, top * 0.7f, 0},
              {0.4f * h * 0.9f, 0.01f, 0.4f * h * 0.9f}, c);
        Shape(*holder, "Crown", PrimitiveType::Cylinder, {0, top * 1.2f, 0}, {0.2f * h, 0.08f * h, 0.2f * h},
              c);
    } else if (look.accessory == "Cap") {
        Shape(*holder, "Cap", PrimitiveType::Sphere, {0, top * 0.6f, 0}, {0.26f * h, 0.16f * h, 0.26f * h},
              c);
        Shape(*holder, "Peak", PrimitiveType::Box, {0, top * 0.55f, 0.14f * h},
              {0.16f * h, 0.015f * h, 0.12f * h}, c);
    } else if (look.accessory == "Crown") {
        Shape(*holder, "Band", PrimitiveType::Cylinder, {0, top * 1.05f, 0}, {0.2f * h, 0.06f * h, 0.2f * h},
              c);
        // The four points stand a quarter turn apart, 1.5708 being about half of pi: i = 0 lies at
        // x = 0.08 * h, and i = 1 at z = 0.08 * h with x close to 0.
        for (int i = 0; i < 4; ++i) {
            const float a = 1.5708f * static_cast<float>(i);
            Shape(*holder, "Point", PrimitiveType::Sphere,
                  {std::cos(a) * 0.08f * h, top * 1.55f, std::sin(a) * 0.08f * h},
                  Vector3::one() * (0.045f * h), c);
        }
    } else if (look.accessory == "Glasses") {
        for (float side : {-1.0f, 1.0f})
            Shape(*holder, "Lens", PrimitiveType::Box, {side * 0.05f * h, 0.02f * h, 0.12f * h},
                  {0.07f * h, 0.045f * h, 0.015f * h}, c);
    } else if (look.accessory == "Headband") {
        Shape(*holder, "Band", PrimitiveType::Cylinder, {0, top * 0.35f, 0},
              {0.25f * h, 0.035f * h, 0.25f * h}, c);
    } else if (look.accessory == "Towel") {
        Shape(*holder, "Towel", PrimitiveType::Box, {0, -0.16f * h, -0.02f * h},
              {0.3f * h, 0.04f * h, 0.2f * h}, c);
    } else if (look.accessory == "Bag") {
        // The bag is the one accessory that leaves the head. Its box is centred below the holder's
        // origin, so it hangs down from the hand.
        part = FigureAttachments::Part::RightHand;
        Shape(*holder, "Bag", PrimitiveType::Box, {0, -0.06f * h, 0}, {0.08f * h, 0.14f * h, 0.2f * h}, c);
    } else {
        // A name that matches no branch returns a holder with no shape and no attachment; the
        // caller still lists it in the ammo.
        return holder;
    }
    attach._attachments.push_back({&holder->transform(), part, offset});
    return holder;
}

// One look: a figure in the look's clothes, its animator, accessory and hand anchors.
GuestVariant* BuildVariant(GameObject& model, const GuestLook& look, const GuestLooks& looks,
                           PlaceType type) {
    auto* animator = model.AddComponent<engine::Animator>();
    auto* figure = model.AddComponent<engine::CharacterFigure>();
    figure->SetHeight(looks.height);
    figure->SetColors(look.body, look.skin, look.legs);
    auto* guestAnimator = model.AddComponent<GuestAnimator>();
    guestAnimator->_animator = animator;
    guestAnimator->_walkingParam = "Walking";
    // Only the sunbed look sets a rest parameter; the other types keep the one GuestAnimator
    // starts with.
    if (type == PlaceType::Sunbed) guestAnimator->_restParam = engine::CharacterFigure::kLie;
    auto* attach = model.AddComponent<FigureAttachments>();
    attach->_figure = figure;
    auto* variant = model.AddComponent<GuestVariant>();
    variant->_animator = guestAnimator;
    variant->_placeType = type;
    if (GameObject* accessory = Accessory(model, look, looks.height, *attach))
        variant->_ammo.push_back(accessory);
    // Both hand anchors are made for every place type. The attachment entry ties an anchor to the
    // figure's hand, while the variant publishes the same transform to whoever needs to put
    // something there.
    for (bool left : {true, false}) {
        GameObject* hand =
            model.engine().CreateGameObject(left ? "LeftHand" : "RightHand", &model.transform());
        attach->_attachments.push_back(
            {&hand->transform(),
             left ? FigureAttachments::Part::LeftHand : FigureAttachments::Part::RightHand,
             {}});
        (left ? variant->_leftHand : variant->_rightHand) = &hand->transform();
    }
    return variant;
}

GameObject* AngryFace(GameObject& root, const GuestLooks& looks) {
    GameObject* face = root.engine().CreateGameObject("AngryFace", &root.transform());
    face->transform().SetLocalPosition({0, looks.angryHeight, 0});
    Shape(*face, "Face", PrimitiveType::Sphere, {}, Vector3::one() * 0.42f, looks.angryFace);
    for (float side : {-1.0f, 1.0f}) {
        GameObject* brow = Shape(*face, "Brow", PrimitiveType::Box, {side * 0.08f, 0.07f, -0.19f},
                                 {0.13f, 0.035f, 0.03f}, looks.angryBrows);
        // The sign of side turns the brows to -25 and +25 degrees about z, so they slant as mirror
        // images.
        brow->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, side * 25.0f));
        Shape(*face, "Eye", PrimitiveType::Sphere, {side * 0.08f, 0.0f, -0.19f}, Vector3::one() * 0.05f,
              looks.angryBrows);
    }
    Shape(*face, "Mouth", PrimitiveType::Box, {0, -0.09f, -0.19f}, {0.14f, 0.03f, 0.03f}, looks.angryBrows);
    // Hidden after it is fully built; BuildGuest hands it to the guest as its angry view.
    face->SetActive(false);
    return face;
}

// The patience ring over the head of a guest at the desk, emptying as the patience runs out.
void PatienceRing(GameObject& root, Guest& guest, const GuestLooks& looks) {
    engine::Engine& engine = root.engine();
    engine::RectTransform* rect = engine::RectTransform::Create(engine, "PatienceRing", &root.transform());
    auto* canvas = rect->gameObject().AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    rect->SetSizeDelta({100, 100});
    rect->SetLocalPosition({0, looks.ringHeight, 0});
    // The canvas is laid out in 100 by 100 units and shrunk to world size: a ringSize of 0.5 gives
    // a scale of 0.005, and 100 * 0.005 is 0.5 again.
    const float scale = looks.ringSize / 100.0f;
    rect->SetLocalScale({scale, scale, scale});
    engine::RectTransform* model = engine::RectTransform::Create(engine, "Model", rect);
    model->SetAnchors({0, 0}, {1, 1});
    model->SetSizeDelta({0, 0});
    auto* back = model->gameObject().AddComponent<engine::Image>();
    back->SetSprite(std::string(engine::SpriteLibrary::kCircle));
    back->SetColor(looks.ringBack);
    engine::RectTransform* fillRect = engine::RectTransform::Create(engine, "Fill", model);
    fillRect->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors the size delta is relative to the parent, so -20 makes the fill 80 by
    // 80 on a back of 100 by 100 and leaves a rim of the back showing.
    fillRect->SetSizeDelta({-20, -20});
    auto* fill = fillRect->gameObject().AddComponent<engine::Image>();
    fill->SetSprite(std::string(engine::SpriteLibrary::kCircle));
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Radial360);
    fill->SetColor(looks.ringFull);
    auto* loader = rect->gameObject().AddComponent<CircleLoader>();
    loader->_progressibleObject = &root;
    loader->_image = fill;
    loader->_multipleColor = true;
    // Progress 0 takes ringEmpty and progress 1 takes ringFull, with a blend between them. The
    // single alpha key keeps the colour opaque over the whole range.
    loader->_gradient = engine::Gradient({{looks.ringEmpty, 0.0f}, {looks.ringFull, 1.0f}}, {{1.0f, 0.0f}});
    auto* facing = rect->gameObject().AddComponent<LookAtCamera>();
    facing->_model = &model->gameObject();
    auto* view = rect->gameObject().AddComponent<GuestView>();
    view->_guest = &guest;
    view->Model = &model->gameObject();
    // The End row covers a guest that walks out without being checked in; with the CheckedIn row
    // alone its ring would stay up on the way to the exit.
    view->_transitions = {{GuestView::GuestViewCondition::StartCheckIn, GuestView::GuestViewAction::Show},
                          {GuestView::GuestViewCondition::CheckedIn, GuestView::GuestViewAction::Hide},
                          {GuestView::GuestViewCondition::End, GuestView::GuestViewAction::Hide}};
    // Only the model child is switched off. The canvas object above it carries GuestView, whose
    // subscriptions have to stay alive while the ring is hidden, or nothing would show it again.
    model->gameObject().SetActive(false);
}

// The order of steps follows the pointers: the figure comes first because the movement takes its
// animator, and the guest comes before the swapper, the ring and the VIP parts, which all refer to
// it.
void BuildGuest(GameObject& root, const GuestLook& look, const GuestLooks& looks,
                const std::vector<const engine::Template*>& variants, const engine::Template* bill,
                bool vip) {
    engine::Engine& engine = root.engine();
    // The root's origin is at the feet, so the box is raised by half its height: for a height of
    // 1.8 its centre is at 0.9 and it spans 0 to 1.8. Its sides are twice the radius, matching the
    // agent's width.
    root.AddComponent<engine::BoxCollider>(Vector3(looks.radius * 2, looks.height, looks.radius * 2),
                                           Vector3(0, looks.height * 0.5f, 0))
        ->SetIsTrigger(true);
    auto* body = root.AddComponent<engine::Rigidbody>();
    // The agent moves the root; a body driven by forces or gravity would pull against it.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(looks.radius);
    agent->SetStoppingDistance(0.05f);
    agent->SetAcceleration(40.0f);
    agent->SetAngularSpeed(720.0f);

    // The figure sits on a child so that the look can be exchanged while the root keeps its agent,
    // collider and guest.
    GameObject* model = engine.CreateGameObject("Model", &root.transform());
    // The arrival look is marked as the one for rooms. Register puts only sunbed and gym looks
    // into the catalogue, so GetVariant returns null for a room.
    GuestVariant* start = BuildVariant(*model, look, looks, PlaceType::Room);

    auto* movement = root.AddComponent<NpcMovement>();
    movement->_speedFromUpgrade = false;
    movement->_speed = looks.speed;
    movement->_agent = agent;
    movement->_animator = start->Animator();
    movement->_rig = &model->transform();
    auto* guest = root.AddComponent<Guest>();
    guest->_movement = movement;
    guest->_angryEmojiView = AngryFace(root, looks);
    for (engine::GameObject* thing : start->Ammo()) guest->_ammo.emplace_back(thing);

    auto* fabric = root.AddComponent<GuestVariantFabric>();
    fabric->_guestVariants = variants;
    auto* swapper = root.AddComponent<GuestModelSwapper>();
    swapper->_guest = guest;
    swapper->_startVariant = start;
    swapper->_parent = &root.transform();
    swapper->_particlePoint = &root.transform();
    swapper->_fabric = fabric;
    // Guest and swapper point at each other, so this link can be closed only once both exist.
    guest->_modelSwapper = swapper;
    PatienceRing(root, *guest, looks);

    // The bill template is used only in this branch, so ordinary guests do not depend on it. The
    // drop range is symmetric: a spread of 0.3 gives -0.3 to 0.3.
    if (vip) {
        auto* dropper = root.AddComponent<MoneyDropper>();
        dropper->_moneyNodeTemplate = bill;
        dropper->_spawnPoint = &root.transform();
        dropper->_xDeltaRange = {-looks.vipDropSpread, looks.vipDropSpread};
        dropper->_dropDelay = looks.vipDropDelay;
        dropper->_duration = looks.vipDropDuration;
        dropper->_heightOffset = 0.5f;
        auto* vipGuest = root.AddComponent<VipGuest>();
        vipGuest->_guest = guest;
        vipGuest->_moneyDropper = dropper;
    }
}

}  // namespace

GuestTemplates::Registered GuestTemplates::Register(engine::Engine& engine, const GuestLooks& looks,
                                                    const engine::Template* billTemplate) {
    // Filled before any guest is registered, because each guest builder captures a copy of this
    // list.
    std::vector<const engine::Template*> variants;
    for (auto [look, type] :
         {std::pair{&looks.sunbed, PlaceType::Sunbed}, std::pair{&looks.gym, PlaceType::Gym}}) {
        // The builder owns this copy. Capturing the pointer instead would tie the template to the
        // lifetime of the caller's looks.
        const GuestLook copy = *look;
        variants.push_back(&engine.templates().Register(
            "GuestLook " + copy.name,
            [copy, looks, type](GameObject& root) { BuildVariant(root, copy, looks, type); }));
    }
    Registered registered;
    // The one flag selects the source list, the VIP parts and the result list, so the two groups
    // cannot get mixed.
    for (bool vip : {false, true})
        for (const GuestLook& look : vip ? looks.unique : looks.ordinary) {
            // The captures are by value because a builder can run after this function has returned
            // and its local list is gone. What the captured pointers lead to, the variant
            // templates and the bill, must outlive the guest templates. The address of the
            // returned template is kept, so the registry must not move templates as more are
            // added.
            const engine::Template& made = engine.templates().Register(
                "Guest " + look.name, [look, looks, variants, billTemplate, vip](GameObject& root) {
                    BuildGuest(root, look, looks, variants, billTemplate, vip);
                });
            (vip ? registered.unique : registered.ordinary).push_back(&made);
        }
    return registered;
}

}  // namespace hotel
