/*
 * Gathers every body id the traffic builds its vehicles from, each paired with a phrase naming
 * what it is for. Civilian models come first, then the train's bodies, then a fixed list of
 * service vehicles, their dispatch icons, the boats and the planes, in that order.
 */
#include "game/traffic/autos/VehicleBodies.h"

#include "game/traffic/offroad/Aircraft.h"
#include "game/traffic/offroad/Boat.h"
#include "game/traffic/offroad/Train.h"
#include "game/traffic/services/EmergencyVehicle.h"

std::vector<VehicleBody> NeededVehicleBodies() {
  std::vector<VehicleBody> bodies;
  for (int32_t model : kCivilianModels) bodies.push_back({model, "a car"});
  for (int32_t car : kTrainBodies) bodies.push_back({car, "the train"});
  // One entry per fixed body; a missing one would break only the vehicle named beside it.
  bodies.insert(bodies.end(), {{kModelFireTruck, "the fire truck"},
                               {kModelPoliceCar, "the police car"},
                               {kModelCriminalCar, "the criminal's car"},
                               {kModelAmbulance, "the ambulance"},
                               {kAmbulanceIconBody, "the ambulance's dispatch icon"},
                               {kPoliceIconBody, "the police car's dispatch icon"},
                               {kFireTruckIconBody, "the fire truck's dispatch icon"},
                               {kBoatModel, "a boat"},
                               {kRescueBoatModel, "the rescue boat"},
                               {kAirlinerModel, "the airliner"},
                               {kSecondPlaneModel, "the second plane"}});
  return bodies;
}
