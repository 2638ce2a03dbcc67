// Reminds about updates at most once in fifteen days.
#pragma once

class Desktop;

void CheckForUpdateReminder(Desktop& desktop);
