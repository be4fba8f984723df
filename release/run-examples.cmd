@echo off
rem Runs the suite over the example inputs as one chain, each step feeding
rem the next where the formats meet, as examples/run.sh does on Linux, in a
rem scratch folder whose path it prints. A step fails when its program does
rem not end with status 0 or an output it names is missing or empty. Ends
rem with one line that counts the steps and the failed ones, and with the
rem number of failed steps as its status.
setlocal
set "here=%~dp0"
set "PATH=%here%bin;%PATH%"
set "work=%TEMP%\meshprep-examples-%RANDOM%%RANDOM%"
mkdir "%work%"
if not exist "%work%\" exit /b 1
copy /y "%here%examples\*" "%work%" >nul
cd /d "%work%"
set steps=0
set failures=0

rem Each step: the outputs it writes (in quotes), then its command.
rem Amira tetra mesh (two components) and its outer triangles.
call :run "block.k" fennarik block.hmascii -o block.k
call :run "block-surface.off" bevalin block.hmascii -o block-surface.off
call :run "block-surface.byu" halvesk block-surface.off -o block-surface.byu
rem Amira surface to BYU, directly and through OFF.
call :run "torus.byu" droskel torus.surf -o torus.byu
call :run "torus.off" lumbrax torus.surf -o torus.off
call :run "torus-via-off.byu" halvesk torus.off -o torus-via-off.byu
rem Shell plate (54 nodes): its normals, three solid layers against them, its shells and nodes.
call :run "plate-normals.txt" skellion plate-normals.vtk plate-normals.txt
call :run "plate-layers.k plate-layers.nodes" varnoth plate.k plate-normals.vtk plate.nodes -copy -num 3 -node 54 -thick 0.3 -enum 81 -eval 3 -o plate-layers.k -nodeFile plate-layers.nodes
call :run "plate-coated.k" pelmora plate.k plate.nodes -copy -num 81 -val 2 -t 0.05 -o plate-coated.k
call :run "plate-edited.k" quendle plate.k plate.nodes -v 2 -t 0.2 -o plate-edited.k
call :run "plate.nike" jorvatin plate.k -o plate.nike
rem Layers renumbered to follow the tetra model (140 nodes, 432 solids).
call :run "plate-layers-renumbered.k" wendimar plate-layers.k -nnum 140 -enum 433 -snum 505 -sval 2 -o plate-layers-renumbered.k

echo.
echo Outputs are in %work%:
dir /b "%work%"
echo %steps% steps, %failures% failed
exit /b %failures%

rem One step: call :run "OUTPUT..." PROGRAM ARGUMENTS...
:run
set /a steps+=1
set "outputs=%~1"
set "command="
:gather
shift
if "%~1"=="" goto gathered
set "command=%command% %1"
goto gather
:gathered
echo $%command%
%command%
set status=%errorlevel%
set failed=0
if "%status%"=="0" goto outputs
echo (status %status%)
set failed=1
:outputs
for %%f in (%outputs%) do call :check %%f
if "%failed%"=="1" set /a failures+=1
exit /b 0

rem An output of the step must exist and hold something.
:check
if not exist "%~1" goto missing
if %~z1 equ 0 goto empty
exit /b 0
:missing
echo (%~1 was not written)
set failed=1
exit /b 0
:empty
echo (%~1 is empty)
set failed=1
exit /b 0
