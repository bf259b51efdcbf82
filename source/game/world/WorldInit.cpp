/*
 * Runs the world's one-time start in stages. Each BeginWorldStage marks the next step, and the
 * engine-data steps are checked for a data-set fault before anything depends on them. The tuning
 * is read before the engine starts. The engine's data is loaded before the view depth, object
 * sets, arena and vehicles are built. Vehicles, effects and chunk owners are set up before the
 * people. Only a start that reaches the end sets WorldReady and hands over to WorldReset.
 */
#include "game/world/WorldInit.h"

#include "game/P3Tweak.h"
#include "game/camera/CameraParms.h"
#include "game/career/CareerTable.h"
#include "game/heli/fleet/HeliChunk.h"
#include "game/heli/tools/HeliCommand.h"
#include "game/heli/body/HeliCollision.h"
#include "game/heli/body/HeliParts.h"
#include "game/heli/fleet/HeliTweaks.h"
#include "game/missions/MissionChunk.h"
#include "game/people/PeopleServices.h"
#include "game/radar/RadarMap.h"
#include "game/traffic/autos/AutoChunks.h"
#include "game/traffic/autos/AutoIncidents.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/autos/CriminalAuto.h"
#include "game/traffic/offroad/OffroadVehicles.h"
#include "game/traffic/services/ServiceVehicles.h"
#include "Drovane/files/DataSetFault.h"
#include "game/world/DyobjArena.h"
#include "game/world/WorldShutdown.h"
#include "game/effects/EffectChunks.h"
#include "game/effects/EffectPools.h"
#include "game/fire/FireChunks.h"
#include "game/fire/FireParms.h"
#include "game/fire/FireTable.h"
#include "game/world/PrepareObjectSets.h"
#include "game/effects/Puffs.h"
#include "game/world/ViewDepth.h"
#include "game/world/WorldReset.h"
#include "game/world/WorldResources.h"
#include "game/world/WorldStage.h"
#include "pel3d/EngineStart.h"
#include "pel3d/draw/FrameDraw.h"
#include "pel3d/math/Projection.h"
#include "pel3d/math/View.h"
#include "pel3d/math/ViewFrameBuffer.h"

namespace {

// Multiplying a one-byte colour by this repeats it in all four bytes, e.g. 0x12 becomes
// 0x12121212.
constexpr uint32_t kEveryByte = 0x01010101u;

// Starts the engine in this order: scene drawing, the sky clear colour, the world's render
// surface, the full-size display, a pixel aspect of one, and the frustum last.
void StartEngine() {
  InitEngine();
  SelectSceneDraw();
  SetClearColour(kDaySkyColour * kEveryByte);
  RenderSurface surface = WorldRenderSurface();
  SetRenderSurface(surface);
  ResetViewDisplaySize();  // the full-size display mode
  SetPixelAspect(kFixedOne);
  ComputeViewFrustum();
}

}  // namespace

RenderSurface WorldRenderSurface() { return {0, 0, 560, 400, 0, 640, 480}; }

int32_t WorldInit() {
  // Clears any earlier fault so the HasDataSetFault tests below see only this start's files.
  ClearDataSetFault();
  // A world started before ends first, so that a start that fails leaves none ready.
  WorldShutdown();
  WorldStageMask = kStageTuning;
  // A world started before lets go of the bodies it copied before their sources go.
  DestroyDyobjArena();
  // Every parameter group registers before the tuning file's single read of all sections.
  RegisterFireParms();
  RegisterCareerTweaks();
  RegisterCameraTweaks();
  RegisterHeliTweaks();
  P3PersonRegisterFigureParms();
  TweakReadAllSections(kTweakFileName);
  BeginWorldStage(kStageEngine);
  StartEngine();
  BeginWorldStage(kStageResources);
  LoadWorldResources();
  // The vehicle bodies are checked only when loading had no fault, since a fault leaves later
  // object sets unloaded.
  if (!HasDataSetFault()) CheckVehicleBodies();
  // Returns with WorldReady still 0, because the shutdown above left it 0.
  if (HasDataSetFault()) return 0;
  BeginWorldStage(kStageTextures);
  PrepareWorldTextures();
  BeginWorldStage(kStageTerrain);
  SetViewDepth(ViewRadius());
  BeginWorldStage(kStageObjects);
  PrepareObjectSets();
  ScaleObjectSets();
  BeginWorldStage(kStageMap);
  RadarMapStart();
  CreateDyobjArena();
  BeginWorldStage(kStageHelicopters);
  CreateHeliRecords();
  BeginWorldStage(kStageAutos);
  // The civilian autos' count feeds the service vehicles, and their result feeds the criminal
  // cars.
  const int32_t autos = P3CreateCivilianAutos();
  BeginWorldStage(kStageOtherVehicles);
  P3CreateCriminalCars(P3CreateServiceVehicles(autos));
  P3CreateOffroadVehicles();
  // The helicopter's dispatch commands send them.
  InstallEmergencyDispatcher(P3DispatchEmergencyVehicle);
  BeginWorldStage(kStageEffects);
  FireInit();
  PuffsInit();
  EffectsInit();
  RegisterEffectChunkOwners();
  RegisterFireChunks();
  RegisterMissionChunkOwner();
  RegisterOffroadChunkOwners();
  RegisterHeliChunk();
  RegisterAutoChunks();
  // Effects that hit a helicopter reach its flight model.
  RegisterHeliHitHandler();
  // The helicopter's tools reach the autos: hail, release, fire and water.
  RegisterAutoHitHandler();
  BeginWorldStage(kStagePeople);
  P3PersonInit();
  // A fault in the people's files also ends the start with no world ready.
  if (HasDataSetFault()) return 0;
  // WorldReady is set before the first reset, and WorldInit returns that reset's result.
  WorldReady = 1;
  return WorldReset(0);
}
