/*
 * Turns the maze's characters into scene objects under one "Maze" root and returns pointers to
 * those that the director needs. The round is created first, because each coin is added to it as
 * the cells are walked. Positions are local to the root, so the maze moves with its parent.
 * Characters other than wall, coin and start create nothing and show the floor.
 */
#include "arcade/MazeBuilder.h"

#include <string>

#include "arcade/Ball.h"
#include "arcade/Coin.h"
#include "arcade/MazeRound.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"

namespace arcade {

MazeBuilder::Built MazeBuilder::Build(engine::Transform& parent, const MazeLevel& maze,
                                      const ArcadeTuning& tuning) {
    engine::Engine& e = parent.gameObject().engine();
    Built built;
    engine::GameObject* root = e.CreateGameObject("Maze", &parent);
    built.round = root->AddComponent<MazeRound>();
    built.round->maze = maze;

    engine::GameObject* floor = e.CreateGameObject("Floor", &root->transform());
    // One plane covers all cells: 9 columns of size 1.5 make it 13.5 wide. It needs no offset,
    // since the cell centres are spread evenly around the root.
    floor->transform().SetLocalScale({static_cast<float>(maze.width()) * maze.cellSize, 1.0f,
                                      static_cast<float>(maze.depth()) * maze.cellSize});
    engine::MeshRenderer::AddPrimitive(*floor, engine::PrimitiveType::Plane, tuning.floorColor);

    for (int row = 0; row < maze.depth(); ++row) {
        for (int column = 0; column < maze.width(); ++column) {
            const engine::Vector3 centre = maze.CellCentre(column, row);
            const char cell = maze.At(column, row);
            if (cell == '#') {
                engine::GameObject* wall = e.CreateGameObject("Wall", &root->transform());
                // Raised by half its height so that the box stands on the floor: a height of 0.8
                // puts its centre at 0.4.
                wall->transform().SetLocalPosition({centre.x, tuning.wallHeight * 0.5f, centre.z});
                wall->transform().SetLocalScale({maze.cellSize, tuning.wallHeight, maze.cellSize});
                wall->AddComponent<engine::BoxCollider>();
                engine::MeshRenderer::AddPrimitive(*wall, engine::PrimitiveType::Box, tuning.wallColor);
            } else if (cell == 'o') {
                engine::GameObject* object = e.CreateGameObject("Coin", &root->transform());
                object->transform().SetLocalPosition({centre.x, tuning.coinRadius, centre.z});
                // The scale is a diameter, so a radius of 0.25 gives 0.5.
                object->transform().SetLocalScale(engine::Vector3::one() * (tuning.coinRadius * 2.0f));
                auto* trigger = object->AddComponent<engine::SphereCollider>();
                // A trigger reports the overlap to Coin without blocking the ball.
                trigger->SetIsTrigger(true);
                engine::MeshRenderer::AddPrimitive(*object, engine::PrimitiveType::Cylinder,
                                                   tuning.coinColor);
                auto* coin = object->AddComponent<Coin>();
                // Coins must be added before the round begins, because Begin will not run a round
                // that has none.
                built.round->AddCoin(*coin);
                built.coins.push_back(coin);
            } else if (cell == 'S') {
                engine::GameObject* object = e.CreateGameObject("Ball", &root->transform());
                object->transform().SetLocalPosition({centre.x, tuning.ballRadius, centre.z});
                // A height of twice the radius leaves the capsule no straight part, so it collides
                // as a sphere.
                auto* body = object->AddComponent<engine::CharacterController>(tuning.ballRadius,
                                                                               tuning.ballRadius * 2.0f);
                // With no step offset the controller does not climb ledges, which keeps the ball
                // on the floor.
                body->SetStepOffset(0.0f);
                // The mesh sits on a child so that its scale does not affect the object carrying
                // the controller.
                auto* look = e.CreateGameObject("BallLook", &object->transform());
                look->transform().SetLocalScale(engine::Vector3::one() * (tuning.ballRadius * 2.0f));
                engine::MeshRenderer::AddPrimitive(*look, engine::PrimitiveType::Sphere, tuning.ballColor);
                // MazeLevel::Read accepts exactly one start, so this is set once for a maze that
                // was read there.
                built.ball = object->AddComponent<Ball>();
                built.ball->speed = tuning.ballSpeed;
            }
        }
    }
    return built;
}

}  // namespace arcade
